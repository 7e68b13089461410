/*
 * Compares the block kernels of each listed build with plain loops over bytes. One test checks the
 * bit masks for every byte value, one the walk over data cut into 64-byte blocks, and one that a
 * chosen runner stays with its build. A UseBuild object makes a build current, and scan::dispatch
 * then hands that build's kernels to a generic callable. The three tests share one table of
 * builds, so each runs once per build.
 */
#include "rules/scan/blocks.h"
#include "rules/scan/builds.h"
#include "rules/scan/dispatch.h"

#include <QTest>
#include <array>
#include <typeinfo>

namespace {

// 64 bytes of every value between them, each block a different 64 of the 256.
std::array<char, 64> blockOfValues(int first)
{
    std::array<char, 64> block;
    // 5 is odd, so 64 steps of it give 64 different remainders modulo 64, and starts 64 apart
    // never meet. The block from 0 holds 0, 5, 10 and so on, wraps past 255 and ends with 315 -
    // 256 = 59.
    for (int i = 0; i < 64; ++i)
        block[std::size_t(i)] = char((first + i * 5) & 0xFF);
    return block;
}

// The bits of the bytes the test takes, byte by byte.
template <typename Test> quint64 plainBits(const std::array<char, 64> &block, Test test)
{
    // Byte i goes to bit i, the first byte to the lowest bit. The result is widened before the
    // shift, as shifts reach 63, and bytes are read as quint8 because a signed char would put 0x80
    // below 0.
    quint64 bits = 0;
    for (int i = 0; i < 64; ++i)
        bits |= quint64(test(quint8(block[std::size_t(i)]))) << i;
    return bits;
}

// What the kernels of the current build find in the block for the byte c.
struct Found
{
    // Plain integers, so that the results can leave the dispatch whatever mask type the kernels
    // use.
    quint64 eq, below, atLeast, either, both, one, except;
    bool none;
};

Found foundIn(const std::array<char, 64> &block, quint8 c)
{
    return scan::dispatch([&](auto kernels) {
        using K = decltype(kernels);
        const auto bytes = K::Bytes::load(block.data());
        const auto is = bytes.eq(char(c));
        // Nothing is below 0, so for c = 0 an empty mask is made from two equal ones and below()
        // is not called.
        const auto below = c == 0 ? bytes.eq('\0') ^ bytes.eq('\0') : bytes.below(c);
        const auto atLeast = bytes.atLeast(c);
        // The order must follow the fields of Found. For a given c, either means at most c, both
        // means c itself, one means all 64 bytes, and except means above c.
        return Found{is.bits(),
                     below.bits(),
                     atLeast.bits(),
                     (is | below).bits(),
                     (is & atLeast).bits(),
                     (below ^ atLeast).bits(),
                     atLeast.except(is).bits(),
                     is.none()};
    });
}

// Tells the kernels it is run with.
struct KernelsProbe
{
    // A type_info lives as long as the program, so its address may be handed out.
    template <typename K> const std::type_info *operator()(K) const { return &typeid(K); }
};

} // namespace

class tst_Scan : public QObject
{
    Q_OBJECT
private slots:
    // No test is called builds; the other _data slots call this one to fill their tables.
    void builds_data();
    void masksOfEveryByte_data();
    void masksOfEveryByte();
    void lastBlockPadded_data();
    void lastBlockPadded();
    void runnerChosenOnceKeepsItsBuild_data();
    void runnerChosenOnceKeepsItsBuild();
};

void tst_Scan::builds_data()
{
    QTest::addColumn<scan::Build>("build");
    for (const scan::Build build : scan::buildsHere())
        QTest::newRow(qPrintable(scan::buildName(build))) << build;
}

void tst_Scan::masksOfEveryByte_data()
{
    builds_data();
}

// Each build finds, for every byte value, the bits of a byte at a time.
void tst_Scan::masksOfEveryByte()
{
    QFETCH(scan::Build, build);
    const scan::UseBuild inBuild(build);
    // Without this check a build that failed to become current would leave the row testing another
    // one unnoticed.
    QCOMPARE(scan::currentBuild(), build);
    // Four blocks by 256 values. A value occurs in just one of the blocks, so none() is tried with
    // both answers.
    for (int first = 0; first < 256; first += 64) {
        const std::array<char, 64> block = blockOfValues(first);
        for (int value = 0; value < 256; ++value) {
            const quint8 c = quint8(value);
            const Found found = foundIn(block, c);
            const quint64 is = plainBits(block, [c](quint8 b) { return b == c; });
            const quint64 below = plainBits(block, [c](quint8 b) { return b < c; });
            const quint64 atLeast = plainBits(block, [c](quint8 b) { return b >= c; });
            const QByteArray where =
                "byte " + QByteArray::number(value) + " in block " + QByteArray::number(first);
            QVERIFY2(found.eq == is, where);
            QVERIFY2(found.below == below, where);
            QVERIFY2(found.atLeast == atLeast, where);
            QVERIFY2(found.either == (is | below), where);
            QVERIFY2(found.both == (is & atLeast), where);
            QVERIFY2(found.one == (below ^ atLeast), where);
            QVERIFY2(found.except == (atLeast & ~is), where);
            QVERIFY2(found.none == (is == 0), where);
        }
    }
}

void tst_Scan::lastBlockPadded_data()
{
    builds_data();
}

// Whole blocks come straight from the bytes; the last, of 1 to 63 bytes, is
// filled up with zero bytes, which `present` tells apart.
void tst_Scan::lastBlockPadded()
{
    QFETCH(scan::Build, build);
    const scan::UseBuild inBuild(build);
    for (qsizetype size = 0; size <= 3 * 64; ++size) {
        const QByteArray bytes(size, 'x');
        const QByteArray where = "size " + QByteArray::number(size);
        // The lambda returns its counts because the QVERIFY2 macros leave with a plain return,
        // which a lambda with a result cannot use.
        const auto [blocks, xs, zeros, present] = scan::dispatch([&](auto kernels) {
            using K = decltype(kernels);
            scan::Blocks<K> walk(bytes);
            typename K::Bytes block;
            qsizetype start = -1;
            quint64 inWalk = 0;
            qsizetype count = 0;
            qsizetype xCount = 0;
            qsizetype zeroCount = 0;
            quint64 allPresent = 0;
            while (walk.next(block, start, inWalk)) {
                // Block n must start at byte n * 64. The -1 values make the block count below
                // fail, as that is at least 0.
                if (start != count * 64)
                    return std::array<qsizetype, 4>{-1, -1, -1, -1};
                ++count;
                xCount += std::popcount(block.eq('x').bits() & inWalk);
                zeroCount += std::popcount(block.eq('\0').bits() & ~inWalk);
                // Overwritten in each turn, so after the loop it belongs to the last block.
                allPresent = inWalk;
            }
            return std::array<qsizetype, 4>{count, xCount, zeroCount,
                                            qsizetype(std::popcount(allPresent))};
        });
        // For size 65: 128 / 64 = 2 blocks, 65 x's, 63 zero bytes of filling and 1 byte present in
        // the last block. Size 64 has one full block with no filling, and size 0 has no block.
        QVERIFY2(blocks == (size + 63) / 64, where);
        QVERIFY2(xs == size, where);
        QVERIFY2(zeros == (size % 64 == 0 ? 0 : 64 - size % 64), where);
        QVERIFY2(present == (size == 0 ? 0 : size % 64 == 0 ? 64 : size % 64), where);
    }
}

void tst_Scan::runnerChosenOnceKeepsItsBuild_data()
{
    builds_data();
}

// A runner chosen in a build runs that build's kernels, as dispatch does,
// whatever build is current when it is called.
void tst_Scan::runnerChosenOnceKeepsItsBuild()
{
    QFETCH(scan::Build, build);
    KernelsProbe probe;
    // decltype names the type without making the call. The runner is declared out here so that it
    // outlives the scope in which it is chosen.
    decltype(scan::chosenRunner<KernelsProbe>()) runner;
    const std::type_info *dispatched;
    {
        const scan::UseBuild inBuild(build);
        runner = scan::chosenRunner<KernelsProbe>();
        dispatched = scan::dispatch(probe);
    }
    for (const scan::Build other : scan::buildsHere()) {
        const scan::UseBuild inOther(other);
        // Compares the type_info objects, not their addresses, which need not be the same for one
        // type.
        QCOMPARE(*runner(probe), *dispatched);
    }
}

QTEST_APPLESS_MAIN(tst_Scan)
#include "tst_scan.moc"
