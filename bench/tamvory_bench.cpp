// How fast New Game's scan and Add Word's save run, on generated word files
// of 10^3 to 10^6 words, or on the word files given with --word-file=PATH
// (one argument each, named by the file).
// Both run the code that the program's handlers run.
#include "wordfiles.h"

#include "rules/game/module1.h"
#include "rules/game/newgame.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/wordstream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <vector>

namespace {

QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The generated file of that many words, written once.
QString generatedFile(qsizetype words)
{
    static std::map<qsizetype, QString> written;
    QString &path = written[words];
    if (path.isEmpty()) {
        path = workFolder().filePath(QStringLiteral("generated-%1.SYS").arg(words));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bench::generatedWordFile(words)) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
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

// New Game from opening the word file to the drawn word, decoded.
void newGameScan(benchmark::State &state, const QString &path)
{
    QRandomGenerator random(1);
    for (auto _ : state) {
        evictCaches(state);
        std::optional<QString> word =
            drawWord(path, Module1::SelectedCategory, Module1::WordLengthSetting, random);
        if (!word)
            state.SkipWithError("no word drawn");
        benchmark::DoNotOptimize(word);
    }
    reportThroughput(state, path);
}

// Add Word's save of a word that is not in the file yet: the file read, every
// item compared, and the file rewritten with the word under its category.
void addWordSave(benchmark::State &state, const QString &original)
{
    const QString path = workFolder().filePath(QStringLiteral("saved.SYS"));
    QFile::remove(path);
    if (!QFile::copy(original, path))
        qFatal("cannot copy %s", qPrintable(original));
    const QString category = Module1::Categories[6];
    int added = 0;
    for (auto _ : state) {
        evictCaches(state);
        // Generated words hold no digit, so each of these is new.
        const QString word = QStringLiteral("BENCH%1").arg(added++);
        if (worddb::saveWord(path, path, word, category) != worddb::AddWordOutcome::Added) {
            state.SkipWithError("the word was refused");
            break;
        }
    }
    reportThroughput(state, path);
}

void registerOn(const char *name, void (*action)(benchmark::State &, const QString &),
                const QString &path)
{
    benchmark::RegisterBenchmark(name, action, path)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Module1::initialise();
    benchmark::Initialize(&argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString &argument : arguments.sliced(1)) {
        if (!argument.startsWith(QLatin1String("--word-file="))) {
            benchmark::ReportUnrecognizedArguments(argc, argv);
            return 2;
        }
        const QString path = QDir::current().absoluteFilePath(argument.sliced(12));
        const std::string name = QFileInfo(path).fileName().toStdString();
        registerOn(("NewGameScan/" + name).c_str(), newGameScan, path);
        registerOn(("AddWordSave/" + name).c_str(), addWordSave, path);
    }
    if (arguments.size() == 1) {
        for (qsizetype words = 1000; words <= 1000000; words *= 10) {
            const QString path = generatedFile(words);
            const std::string size = std::to_string(words);
            registerOn(("NewGameScan/" + size).c_str(), newGameScan, path);
            registerOn(("AddWordSave/" + size).c_str(), addWordSave, path);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
