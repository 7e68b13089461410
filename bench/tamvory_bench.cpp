// How fast New Game's draw and Add Word's save run, on generated word files
// of 10^3 to 10^6 words in both layouts, or on the word files given with
// --word-file=PATH (one argument each, named by the file). Both run the code
// that the program's handlers run. ReadOnly reads the file as New Game does
// and looks at nothing. NewGameTwoPasses draws the way New Game
// does not, counting the candidates first and then reading up to the one
// drawn, to compare it with the single pass New Game makes. ImportList reads
// a generated list of 100,000 words as tamvory-words' import does.
#include "wordfiles.h"

#include "support/listedrules.h"

#include "rules/game/gamesettings.h"
#include "rules/game/gamesetup.h"
#include "rules/game/newgame.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/filecommands.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// The settings a game starts with.
const GameSettings defaults;

QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The generated file of that many words, written once.
QString generatedFile(qsizetype words, bench::Layout layout)
{
    const QString path =
        workFolder().filePath(QStringLiteral("generated-%1-%2.SYS")
                                  .arg(words)
                                  .arg(layout == bench::Layout::OneCategory ? "one" : "eleven"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bench::generatedWordFile(words, layout)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

qsizetype itemCount(const QString &path)
{
    const worddb::OpenWordFile file(path);
    worddb::WordFileReader reader(file);
    qsizetype items = 0;
    for (worddb::Item item; reader.next(item);)
        ++items;
    return items;
}

// Each run of an action starts with none of the file in the processor's
// caches, as when a player clicks a while after the last action: otherwise a
// small file would stay in the cache from one run to the next, and a large one
// would not.
void evictCaches(benchmark::State &state)
{
    static std::vector<char> sweep(64 << 20);
    state.PauseTiming();
    std::fill(sweep.begin(), sweep.end(), static_cast<char>(state.iterations()));
    benchmark::DoNotOptimize(sweep.data());
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

void reportThroughput(benchmark::State &state, const QString &path)
{
    const auto iterations = static_cast<int64_t>(state.iterations());
    state.SetBytesProcessed(iterations * QFileInfo(path).size());
    state.SetItemsProcessed(iterations * itemCount(path));
}

// New Game from opening the word file to the drawn word, decoded: the
// default settings draw from the first category, "Random".
void newGameScan(benchmark::State &state, const QString &path)
{
    QRandomGenerator random(1);
    for (auto _ : state) {
        evictCaches(state);
        std::optional<QString> word = drawWord(path, defaults.category, defaults.length, random);
        if (!word)
            state.SkipWithError("no word drawn");
        benchmark::DoNotOptimize(word);
    }
    reportThroughput(state, path);
}

// The first stage of New Game alone: the file read through the reading
// buffer, chunk by chunk, with nothing looked at. New Game's time less this
// is what looking at the bytes costs.
void readChunks(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        evictCaches(state);
        const worddb::OpenWordFile file(path);
        worddb::WordFileReader reader(file);
        qint64 chunks = 0;
        while (reader.nextChunk())
            ++chunks;
        benchmark::DoNotOptimize(chunks);
    }
    reportThroughput(state, path);
}

// New Game asked for a category the file does not hold: the reading and the
// search for a header, with no walk of wanted lines. Less than New Game can
// ever take on a file of several categories.
void headerSearch(benchmark::State &state, const QString &path)
{
    QRandomGenerator random(1);
    for (auto _ : state) {
        evictCaches(state);
        std::optional<QString> word =
            drawWord(path, QStringLiteral("No Such Category"), defaults.length, random);
        if (word)
            state.SkipWithError("a word drawn from no category");
        benchmark::DoNotOptimize(word);
    }
    reportThroughput(state, path);
}

// The candidate of that number, counted from 0, among those of the default
// settings, or none: how many candidates there are when it is not there.
qint64 passOverCandidates(const QString &path, qint64 wanted, QByteArray &found)
{
    const worddb::OpenWordFile file(path);
    worddb::WordFileReader reader(file);
    CandidateRule rule(defaults.category, defaults.length);
    qint64 seen = 0;
    for (worddb::Item item;;) {
        if (!rule.inWantedCategory())
            reader.skipLinesWithout('#');
        if (!reader.next(item))
            break;
        if (!rule.admits(item.head, item.size) || item.size == 0)
            continue;
        if (seen++ == wanted) {
            found = item.head.toByteArray();
            break;
        }
    }
    return seen;
}

void newGameTwoPasses(benchmark::State &state, const QString &path)
{
    QRandomGenerator random(1);
    QByteArray word;
    for (auto _ : state) {
        evictCaches(state);
        const qint64 candidates = passOverCandidates(path, -1, word);
        if (candidates == 0)
            state.SkipWithError("no word drawn");
        passOverCandidates(path, drawIndex(random.generateDouble(), candidates), word);
        benchmark::DoNotOptimize(worddb::decode(word));
    }
    reportThroughput(state, path);
}

void syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        qFatal("cannot sync %s", qPrintable(path));
    ::close(fd);
}

// Add Word's save of a word that is not in the file yet: the file read, every
// item compared, and the file rewritten with the word under its category.
void addWordSave(benchmark::State &state, const QString &original)
{
    const QString path = workFolder().filePath(QStringLiteral("saved.SYS"));
    QFile::remove(path);
    if (!QFile::copy(original, path))
        qFatal("cannot copy %s", qPrintable(original));
    // The copy is on the disk before the first save, as a player's file is:
    // otherwise the first save would share the disk with writing it.
    syncFile(path);
    const QString category = defaults.category;
    int added = 0;
    for (auto _ : state) {
        evictCaches(state);
        // The save leaves freeing the old file's blocks to a thread of its
        // own, after the new file is in place. Held open here, the old file
        // is freed when this closes it, outside the time, as the copy's
        // side removes its last copy outside its time; else that freeing of
        // one save would run into the time of the next.
        state.PauseTiming();
        const int oldFile = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        state.ResumeTiming();
        // Generated words hold no digit, so each of these is new.
        const QString word = QStringLiteral("BENCH%1").arg(added++);
        const worddb::AddWordOutcome outcome = worddb::saveWord(path, path, word, category);
        state.PauseTiming();
        ::close(oldFile);
        state.ResumeTiming();
        if (outcome != worddb::AddWordOutcome::Added) {
            state.SkipWithError("the word was refused");
            break;
        }
    }
    reportThroughput(state, path);
}

// A list of that many generated words, in UTF-8, one a line, as a parent's
// list to import.
QByteArray generatedList(qsizetype words)
{
    const QByteArray file = bench::generatedWordFile(words, bench::Layout::OneCategory);
    QByteArray list;
    worddb::ItemReader items(file);
    while (!items.atEnd()) {
        const QByteArrayView item = items.next();
        if (!worddb::isHeader(item))
            list += worddb::decode(item).toUtf8() + '\n';
    }
    return list;
}

// Import's reading of a list: every line through Add Word's checks, and the
// distinct words kept.
void importListRead(benchmark::State &state)
{
    const QByteArray list = generatedList(state.range(0));
    for (auto _ : state) {
        const worddb::ImportList words = worddb::importList(list, defaults.category);
        benchmark::DoNotOptimize(words.words().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * list.size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

void registerOn(const char *name, void (*action)(benchmark::State &, const QString &),
                const QString &path)
{
    benchmark::RegisterBenchmark(name, action, path)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void registerAll(const std::string &name, const QString &path)
{
    registerOn(("NewGame/" + name).c_str(), newGameScan, path);
    registerOn(("ReadOnly/" + name).c_str(), readChunks, path);
    registerOn(("HeaderSearch/" + name).c_str(), headerSearch, path);
    registerOn(("NewGameTwoPasses/" + name).c_str(), newGameTwoPasses, path);
    registerOn(("AddWordSave/" + name).c_str(), addWordSave, path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    GameSetup::initialise();
    benchmark::Initialize(&argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString &argument : arguments.sliced(1)) {
        if (!argument.startsWith(QLatin1String("--word-file="))) {
            benchmark::ReportUnrecognizedArguments(argc, argv);
            return 2;
        }
        const QString path = QDir::current().absoluteFilePath(argument.sliced(12));
        const std::string name = QFileInfo(path).fileName().toStdString();
        registerAll(name, path);
    }
    if (arguments.size() == 1) {
        benchmark::RegisterBenchmark("ImportList", importListRead)
            ->Arg(100000)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        for (const bench::Layout layout :
             {bench::Layout::ElevenCategories, bench::Layout::OneCategory}) {
            for (qsizetype words = 1000; words <= 1000000; words *= 10) {
                registerAll(std::to_string(words) +
                                (layout == bench::Layout::OneCategory ? "-one" : "-eleven"),
                            generatedFile(words, layout));
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
