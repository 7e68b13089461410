// tamvory-words --dry-run, wherever it stands on the command line, for every
// command that writes the word file: it tells what would be done and writes
// nothing, neither the word file nor a lock, a new file or anything else
// beside it, as root and as an ordinary user who may write the list.
#include "support/wordfiles.h"
#include "words/wordsprogram.h"

#include <QDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

class tst_DryRun : public QObject
{
    Q_OBJECT
private slots:
    void writesNothing_data();
    void writesNothing();
};

namespace {

const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});

// The user a run is made as: uid 65534 (nobody) is an ordinary user who owns
// the list, so that the same command without --dry-run writes it.
constexpr uid_t ordinaryUser = 65534;

// What a look at the folder and the word file shows: a write, a new file, a
// lock made and removed again, or a rename each change some of it.
struct FolderLook
{
    QStringList names; // every entry of the folder, hidden ones included
    QByteArray bytes;  // of the word file
    ino_t inode = 0;
    timespec fileChanged{};
    timespec folderChanged{};
};

FolderLook look(const QString &folder)
{
    FolderLook seen;
    seen.names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    const QString path = QDir(folder).filePath(QStringLiteral("word.SYS"));
    seen.bytes = readFileBytes(path);
    struct stat file
    {
    };
    struct stat dir
    {
    };
    if (::stat(qPrintable(path), &file) != 0 || ::stat(qPrintable(folder), &dir) != 0)
        qFatal("cannot look at %s", qPrintable(folder));
    seen.inode = file.st_ino;
    seen.fileChanged = file.st_mtim;
    seen.folderChanged = dir.st_mtim;
    return seen;
}

bool operator==(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Every place --dry-run can stand in the command line: before each argument
// but an option's value, and at the end.
QList<QStringList> everyPlace(const QStringList &arguments)
{
    const QStringList takingValues = {"--word-file", "--category", "--from-file"};
    QList<QStringList> placed;
    for (qsizetype at = 0; at <= arguments.size(); ++at) {
        if (at > 0 && takingValues.contains(arguments[at - 1]))
            continue;
        QStringList withDryRun = arguments;
        withDryRun.insert(at, QStringLiteral("--dry-run"));
        placed << withDryRun;
    }
    return placed;
}

} // namespace

void tst_DryRun::writesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<uid_t>("user");
    struct Command
    {
        const char *name;
        QStringList arguments;
        QByteArray input;
        QByteArray out;
    };
    const Command commands[] = {
        {"add",
         {"add", "cell", "--category", "Science"},
         {},
         "dry run: would add \"CELL\" under "
         "\"Science\"\n"},
        {"remove WORD", {"remove", "atom"}, {}, "dry run: would remove 1\n"},
        {"remove WORD under a category",
         {"remove", "atom", "--category", "Science"},
         {},
         "dry run: would remove 1\n"},
        {"remove --from-file",
         {"remove", "--from-file", "-"},
         "atom\n",
         "(standard input):1: \"ATOM\": would be taken from \"Science\"\n"
         "dry run: would remove 1, not found 0, refused 0\n"},
        {"import",
         {"import", "-", "--category", "Science"},
         "cell\n",
         "dry run: would add 1, already present 0, refused 0\n"},
    };
    QList<uid_t> users = {::geteuid()};
    if (::geteuid() == 0)
        users << ordinaryUser;
    for (const uid_t user : users) {
        for (const Command &command : commands) {
            for (const QStringList &arguments :
                 everyPlace(QStringList{"--word-file", "word.SYS"} + command.arguments))
                QTest::addRow("%s as %u: %s", command.name, user, qPrintable(arguments.join(u' ')))
                    << arguments << command.input << command.out << user;
        }
    }
}

void tst_DryRun::writesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    QFETCH(uid_t, user);
    WordsProgram words;
    words.writeFile(QStringLiteral("word.SYS"), twoCategories);
    const QString folder = words.dir.path();
    const auto runAs = [&](const QStringList &commandLine) {
        if (user == ::geteuid())
            return words.run(commandLine, input);
        return words.run(QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                     QStringLiteral(TAMVORY_WORDS_PROGRAM)} +
                             commandLine,
                         input, QStringLiteral("/usr/bin/setpriv"));
    };
    if (user != ::geteuid()) {
        for (const QString &path : {folder, words.dir.filePath(QStringLiteral("word.SYS"))})
            QCOMPARE(::chown(qPrintable(path), user, user), 0);
    }
    const FolderLook before = look(folder);

    const WordsRun run = runAs(arguments);
    const FolderLook after = look(folder);
    QCOMPARE(after.names, before.names);
    QCOMPARE(after.bytes, before.bytes);
    QCOMPARE(after.inode, before.inode);
    QVERIFY(after.fileChanged == before.fileChanged);
    QVERIFY(after.folderChanged == before.folderChanged);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, 0);

    // The same command without it, by the same user, changes the word file.
    arguments.removeOne(QStringLiteral("--dry-run"));
    const WordsRun saved = runAs(arguments);
    QCOMPARE(saved.status, 0);
    QVERIFY(readFileBytes(words.dir.filePath(QStringLiteral("word.SYS"))) != twoCategories);
}

QTEST_GUILESS_MAIN(tst_DryRun)
#include "tst_dryrun.moc"
