// Runs with QT_SCALE_FACTOR=2: the window keeps its layout and shows the
// pictures drawn for twice the density.
#include "support/gamewindow.h"
#include "support/messagespy.h"

#include <QApplication>

// Window and tile sizes are in device-independent pixels, which a scale factor leaves alone; the
// pictures are measured in device pixels, twice as many each way.
class tst_HighDensity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void keepsItsLayout();
    void picturesAreDrawnForTheDensity();
};

namespace {
// Only the tile's own colours: a scaled-up picture would blend them.
bool drawnInColours(const QImage &image, const QSet<QRgb> &colours)
{
    // An image without pixels passes, so the caller compares the size first.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!colours.contains(image.pixel(x, y)))
                return false;
    return true;
}
} // namespace

void tst_HighDensity::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_HighDensity::initTestCase()
{
    // Fails when the scale factor is missing from the environment. Qt Test then skips the other
    // tests, which would mean nothing at 1.0.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_HighDensity::keepsItsLayout()
{
    MessageSpy spy;
    GameWindow game;
    QCOMPARE(game.form.size(), QSize(721, 557));
    QCOMPARE(game.tile('A')->geometry(), QRect(24, 48, 40, 47));
    QCOMPARE(game.tile('Z')->geometry(), QRect(600, 104, 38, 43));
    QCOMPARE(game.control<QLabel>(QStringLiteral("bannerPicture"))->geometry(),
             QRect(8, 24, 688, 63));
}

void tst_HighDensity::picturesAreDrawnForTheDensity()
{
    MessageSpy spy;
    GameWindow game;
    // qRgb() gives full opacity, so a see-through pixel fails as well.
    const QSet<QRgb> colours = {qRgb(0xFF, 0xFF, 0xFF), qRgb(0x66, 0x33, 0x00),
                                qRgb(0x99, 0x33, 0x00), qRgb(0x99, 0x66, 0x00)};
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QPixmap picture = game.tile(c)->pixmap();
        QCOMPARE(picture.devicePixelRatio(), 2.0);
        // The A tile, 40 by 47, needs a picture of 80 by 94.
        QCOMPARE(picture.size(), game.tile(c)->size() * 2);
        QVERIFY2(drawnInColours(picture.toImage(), colours), &c);
    }
    const QPixmap banner = game.control<QLabel>(QStringLiteral("bannerPicture"))->pixmap();
    // 688 by 63, doubled.
    QCOMPARE(banner.size(), QSize(1376, 126));
}

QTEST_MAIN(tst_HighDensity)
#include "tst_highdensity.moc"
