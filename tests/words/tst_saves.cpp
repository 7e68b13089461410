// A save of the word file by tamvory-words, run as a program on real files by
// root and by an ordinary user: the file keeps its owner, group and mode or
// the save is refused with the reason, a file its owner may not write is
// never rewritten, a lock that cannot be taken is told with its cause, and
// saves started together all get their turn.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

class tst_Saves : public QObject
{
    Q_OBJECT
private slots:
    void ownerAndModeKept_data();
    void ownerAndModeKept();
    void lockFileFailureTellsItsCause_data();
    void lockFileFailureTellsItsCause();
    void savesStartedTogether();
};

namespace {

const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});
const QStringList addCell = {"--word-file", "word.SYS", "add", "cell", "--category", "Science"};
const QByteArray added = "The Word has been successfully added to the database !\n";

// The ordinary user the tests run as when the suite runs as root: nobody.
constexpr uid_t player = 65534;
constexpr gid_t playersGroup = 65534;
constexpr gid_t users = 100;

enum class Runner { Root, Player };
enum class Outcome { Saved, ReadOnly, OwnerNotKept };

QByteArray error(const QByteArray &text)
{
    return "tamvory-words: " + text + '\n';
}

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("cannot look at %s", qPrintable(path));
    return status;
}

} // namespace

void tst_Saves::ownerAndModeKept_data()
{
    QTest::addColumn<Runner>("runner");
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QByteArray>("err");
    const QByteArray readOnly = error("word.SYS: the word file is read-only");
    const auto ownerNotKept = [](const char *owner) {
        return error(QByteArray("cannot keep the word file's owner word.SYS: it belongs to ") +
                     owner +
                     ", and this user cannot give the new file to them (Operation not "
                     "permitted)");
    };
    // An administrator mending a child's list.
    QTest::newRow("root, a player's list (644)")
        << Runner::Root << uint(player) << uint(playersGroup) << 0644u << Outcome::Saved
        << QByteArray();
    QTest::newRow("root, a player's private list (600)")
        << Runner::Root << uint(player) << uint(playersGroup) << 0600u << Outcome::Saved
        << QByteArray();
    QTest::newRow("root, a list of a group (660)")
        << Runner::Root << uint(player) << uint(users) << 0660u << Outcome::Saved << QByteArray();
    QTest::newRow("root, a list its owner may not write (464)")
        << Runner::Root << uint(player) << uint(playersGroup) << 0464u << Outcome::ReadOnly
        << readOnly;
    QTest::newRow("root, its own list it may not write (464)")
        << Runner::Root << 0u << 0u << 0464u << Outcome::ReadOnly << readOnly;
    QTest::newRow("root, a list no one may write (444)")
        << Runner::Root << uint(player) << uint(playersGroup) << 0444u << Outcome::ReadOnly
        << readOnly;
    QTest::newRow("player, its own list (644)")
        << Runner::Player << uint(player) << uint(playersGroup) << 0644u << Outcome::Saved
        << QByteArray();
    QTest::newRow("player, its own list it may not write (464)")
        << Runner::Player << uint(player) << uint(playersGroup) << 0464u << Outcome::ReadOnly
        << readOnly;
    QTest::newRow("player, root's list (644)")
        << Runner::Player << 0u << 0u << 0644u << Outcome::ReadOnly << readOnly;
    // The player may write it through its group, but a file the player makes
    // cannot be given to root.
    QTest::newRow("player, root's list its group may write (664)")
        << Runner::Player << 0u << uint(playersGroup) << 0664u << Outcome::OwnerNotKept
        << ownerNotKept("root:nogroup");
    QTest::newRow("player, root's list only its group may write (464)")
        << Runner::Player << 0u << uint(playersGroup) << 0464u << Outcome::ReadOnly << readOnly;
    QTest::newRow("player, its own list of a group it is not in (664)")
        << Runner::Player << uint(player) << uint(users) << 0664u << Outcome::OwnerNotKept
        << ownerNotKept("nobody:users");
}

void tst_Saves::ownerAndModeKept()
{
    QFETCH(Runner, runner);
    QFETCH(uint, owner);
    QFETCH(uint, group);
    QFETCH(uint, mode);
    QFETCH(Outcome, outcome);
    QFETCH(QByteArray, err);
    if (::geteuid() != 0)
        QSKIP("giving a file to another user takes root");
    WordsProgram words;
    // The player's own folder, where the player may make files.
    QCOMPARE(::chown(QFile::encodeName(words.dir.path()).constData(), player, playersGroup), 0);
    QCOMPARE(::chmod(QFile::encodeName(words.dir.path()).constData(), 0755), 0);
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QString path = words.dir.filePath(QStringLiteral("word.SYS"));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
    const struct stat before = statusOf(path);

    const WordsRun run = runner == Runner::Root ? words.run(addCell) : words.runAsPlayer(addCell);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, outcome == Outcome::Saved ? added : QByteArray());
    QCOMPARE(run.status, outcome == Outcome::Saved ? 0 : 1);
    const struct stat after = statusOf(path);
    QCOMPARE(after.st_uid, uid_t(owner));
    QCOMPARE(after.st_gid, gid_t(group));
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(filesIn(words.dir.path()), QStringList{"word.SYS"});
    if (outcome != Outcome::Saved) {
        // Untouched: the same file, never written.
        QCOMPARE(words.fileBytes(), twoCategories);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        return;
    }
    QCOMPARE(words.fileBytes(),
             writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"}));
    if (owner != player || group != playersGroup)
        return;
    // The list is still the player's to save into after root saved it.
    const WordsRun next =
        words.runAsPlayer({"--word-file", "word.SYS", "add", "ion", "--category", "Science"});
    QCOMPARE(next.err, QByteArray());
    QCOMPARE(next.status, 0);
    QCOMPARE(words.fileBytes(),
             writtenFile({"####Science", "ION", "CELL", "ATOM", "####Religion", "PRAYER"}));
}

void tst_Saves::lockFileFailureTellsItsCause_data()
{
    QTest::addColumn<QString>("wordFile");
    QTest::addColumn<qint64>("fileSizeLimit"); // bytes, or -1 for none
    QTest::addColumn<QByteArray>("cause");
    // The lock's name, five characters longer, is longer than a name may be.
    QTest::newRow("a name too long for the lock file beside it")
        << QString(251, u'w') << qint64(-1)
        << QByteArray("the lock file cannot be made or written (File name too long)");
    // As a full disk does: the lock file is made, its contents cannot be written.
    QTest::newRow("a file size limit below the lock file's size")
        << QStringLiteral("word.SYS") << qint64(1)
        << QByteArray("the lock file cannot be made or written (File too large)");
}

void tst_Saves::lockFileFailureTellsItsCause()
{
    QFETCH(QString, wordFile);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(QByteArray, cause);
    WordsProgram words;
    words.writeFile(wordFile, twoCategories);
    if (fileSizeLimit >= 0) {
        words.childSetup = [fileSizeLimit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit size{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        };
    }
    const WordsRun run =
        words.run({"--word-file", wordFile, "add", "cell", "--category", "Science"});
    QCOMPARE(run.err, error("cannot lock the word file " + wordFile.toUtf8() + ": " + cause));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.status, 1);
    QCOMPARE(words.fileBytes(wordFile), twoCategories);
    QCOMPARE(filesIn(words.dir.path()), QStringList{wordFile});
}

void tst_Saves::savesStartedTogether()
{
    // Sixty adds at once on a list of 2 MB, as a class's machines sharing
    // one list might: each waits its turn behind the others' syncs. One that
    // gives up says how many took the lock before it and how long it waited.
    QByteArray list = readFileBytes(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS"));
    for (int i = 0; list.size() < (2 << 20); ++i) {
        QString filler = QStringLiteral("FILL");
        for (int n = i, letter = 0; letter < 4; ++letter, n /= 26)
            filler += QChar(u'A' + n % 26);
        list += writtenFile({filler});
    }
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), list);
    constexpr int saves = 60;
    QList<QProcess *> adds;
    for (int i = 0; i < saves; ++i) {
        auto *add = new QProcess(this);
        add->setProcessEnvironment(words.environment);
        add->setWorkingDirectory(words.dir.path());
        const QString word = QStringLiteral("ZQX") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26);
        add->start(QStringLiteral(TAMVORY_WORDS_PROGRAM),
                   {"--word-file", "word.SYS", "add", word, "--category", "Science"});
        adds << add;
    }
    int succeeded = 0;
    QList<QByteArray> failures;
    for (QProcess *add : std::as_const(adds)) {
        QVERIFY(add->waitForFinished(100000));
        const QByteArray out = add->readAllStandardOutput();
        const QByteArray err = add->readAllStandardError();
        if (add->exitStatus() == QProcess::NormalExit && add->exitCode() == 0) {
            QCOMPARE(out, added);
            QCOMPARE(err, QByteArray());
            ++succeeded;
        } else {
            QCOMPARE(out, QByteArray());
            failures << err;
        }
        delete add;
    }
    // A failure can only be the one of waiting too long in the queue: no save
    // here holds the lock for seconds. The saves it names did go before it.
    const QRegularExpression queued(QStringLiteral(
        "^tamvory-words: cannot lock the word file word\\.SYS: other saves were queued before "
        "this one: it waited (\\d+) s while (\\d+) of them took the lock in turn\n$"));
    for (const QByteArray &failure : std::as_const(failures)) {
        const QRegularExpressionMatch match = queued.match(QString::fromUtf8(failure));
        QVERIFY2(match.hasMatch(), failure.constData());
        QVERIFY(match.captured(1).toInt() >= 60);
        QVERIFY(match.captured(2).toInt() >= 1);
        QVERIFY(match.captured(2).toInt() <= succeeded);
    }
    QCOMPARE(succeeded + failures.size(), qsizetype(saves));

    // The file holds every word whose save succeeded, and it checks sound.
    const WordsRun check = words.run({"--word-file", "word.SYS", "check"});
    QCOMPARE(check.err, QByteArray());
    QCOMPARE(check.out, QByteArray());
    QCOMPARE(check.status, 0);
    const WordsRun listed = words.run({"--word-file", "word.SYS", "list", "Science"});
    QCOMPARE(listed.status, 0);
    QCOMPARE(qsizetype(listed.out.count("\nZQX") + listed.out.startsWith("ZQX")),
             qsizetype(succeeded));
}

QTEST_GUILESS_MAIN(tst_Saves)
#include "tst_saves.moc"
