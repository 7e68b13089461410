// The word file shared with other processes: two copies of the game saving
// words at once, and another program rewriting the file in place (truncate,
// then write, as some editors save) while New Game and the save read it. The
// test program plays the other processes itself, started again with QProcess.
#include "rules/game/newgame.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/wordfile.h"
#include "support/listedrules.h"
#include "support/wordfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

using worddb::AddWordOutcome;

class tst_OtherProcesses : public QObject
{
    Q_OBJECT
private slots:
    void twoProcessesSavingAtOnce();
    void fileRewrittenInPlaceWhileRead();
};

namespace {

const QString science = QStringLiteral("Science");

// As another copy of the game: saves the words PREFIX0 to PREFIX(count - 1)
// and prints, one line each, "added WORD" or "failed WORD".
int saveWords(const QString &path, const QString &prefix, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString word = prefix + QString::number(i);
        bool added = false;
        try {
            added = worddb::saveWord(path, path, word, science) == AddWordOutcome::Added;
        } catch (const worddb::FileError &) {
        }
        std::printf("%s %s\n", added ? "added" : "failed", qPrintable(word));
        std::fflush(stdout);
    }
    return 0;
}

QByteArray wordList(int words)
{
    QStringList items{"####" + science};
    for (int i = 0; i < words; ++i)
        items << QStringLiteral("WORD%1").arg(i);
    return writtenFile(items);
}

// As an editor that saves in place, over and over until it is stopped:
// empties the file, then writes it in two halves, and waits a little.
[[noreturn]] void rewriteInPlace(const QString &path)
{
    const QByteArray bytes = wordList(2000);
    const QByteArray name = QFile::encodeName(path);
    for (;;) {
        const int fd = ::open(name.constData(), O_WRONLY | O_TRUNC | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        const qsizetype half = bytes.size() / 2;
        bool written = ::write(fd, bytes.data(), std::size_t(half)) == half;
        ::usleep(200);
        written &= ::write(fd, bytes.data() + half, std::size_t(bytes.size() - half)) ==
                   bytes.size() - half;
        Q_UNUSED(written);
        ::close(fd);
        ::usleep(1000);
    }
}

QProcess *startAs(QObject *parent, const QStringList &arguments)
{
    auto *process = new QProcess(parent);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

} // namespace

void tst_OtherProcesses::twoProcessesSavingAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word.SYS"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(writtenFile({"####" + science, "ATOM"})) > 0);
    file.close();

    constexpr int words = 150;
    const QList<QProcess *> savers = {
        startAs(this, {"--save", path, "FIRST", QString::number(words)}),
        startAs(this, {"--save", path, "SECOND", QString::number(words)})};
    QSet<QString> added;
    int lines = 0;
    for (QProcess *saver : savers) {
        QVERIFY(saver->waitForFinished(120000));
        QCOMPARE(saver->exitCode(), 0);
        for (const QByteArray &line : saver->readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            ++lines;
            if (line.startsWith("added "))
                added << QString::fromLatin1(line.sliced(6));
        }
    }
    QCOMPARE(lines, 2 * words);
    // Both ran at once and a waiting save gets its turn: all were added.
    QCOMPARE(added.size(), 2 * words);
    // No word that was said to be added is missing, and none is there twice.
    QStringList items = readItems(worddb::readWordFile(path));
    QCOMPARE(items.takeFirst(), "####" + science);
    QCOMPARE(items.takeLast(), QStringLiteral("ATOM"));
    QCOMPARE(QSet<QString>(items.begin(), items.end()), added);
    QCOMPARE(items.size(), added.size());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"word.SYS"});
}

void tst_OtherProcesses::fileRewrittenInPlaceWhileRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("word.SYS"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(wordList(2000)) > 0);
    file.close();
    QProcess *editor = startAs(this, {"--rewrite-in-place", path});
    QVERIFY(editor->waitForStarted());
    const auto stopEditor = qScopeGuard([editor] {
        editor->kill();
        editor->waitForFinished();
    });

    // Each New Game draws a word of the list, finds none (it read the file
    // while it was empty or before the header was written back), or fails.
    QRandomGenerator random(7);
    QMap<QString, int> seen;
    for (int i = 0; i < 400; ++i) {
        try {
            const std::optional<QString> word =
                drawWord(path, science, LengthClass::Random, random);
            if (word)
                QVERIFY2(word->startsWith(u"WORD") || word->startsWith(u"NEW"), qPrintable(*word));
            ++seen[word ? "drawn" : "none"];
        } catch (const worddb::FileError &) {
            ++seen["failed"];
        }
    }
    // Each save adds its word, finds no header in what it read, or fails.
    for (int i = 0; i < 60; ++i) {
        try {
            const AddWordOutcome outcome =
                worddb::saveWord(path, path, QStringLiteral("NEW%1").arg(i), science);
            QVERIFY(outcome == AddWordOutcome::Added ||
                    outcome == AddWordOutcome::CategoryNotFound);
            ++seen[outcome == AddWordOutcome::Added ? "added" : "no header"];
        } catch (const worddb::FileError &) {
            ++seen["save failed"];
        }
    }
    qInfo() << seen;
    QVERIFY(seen.value("drawn") > 0);
    QVERIFY(seen.value("added") > 0);
    QCOMPARE(editor->state(), QProcess::Running);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == u"--save")
        return saveWords(arguments[2], arguments[3], arguments[4].toInt());
    if (arguments.size() == 3 && arguments[1] == u"--rewrite-in-place")
        rewriteInPlace(arguments[2]);
    tst_OtherProcesses test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_otherprocesses.moc"
