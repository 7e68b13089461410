// The message boxes over a long session: the buttons of every box show one
// icon of each kind, so that Qt's pixmap cache keeps one pixmap of it however
// many boxes the player answers, rather than one more for each box.
#include "support/messagespy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

class tst_Notify : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void buttonsShareTheirIcons_data();
    void buttonsShareTheirIcons();
};

namespace {

// The style as on an X11 desktop, whose buttons of message boxes show icons;
// Qt's offscreen platform shows none.
class ButtonsWithIcons : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

void tst_Notify::initTestCase()
{
    QApplication::setStyle(new ButtonsWithIcons);
}

void tst_Notify::buttonsShareTheirIcons_data()
{
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::newRow("OK") << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("Yes and No") << (QMessageBox::Yes | QMessageBox::No);
}

void tst_Notify::buttonsShareTheirIcons()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QWidget window;
    MessageSpy spy;
    // Each button's icon, by the key under which the pixmap cache keeps it.
    QList<QList<qint64>> iconKeys;
    spy.onShow = [&iconKeys](QMessageBox &box) {
        QList<qint64> keys;
        for (QAbstractButton *button : box.buttons()) {
            QVERIFY(!button->icon().isNull());
            keys.append(button->icon().cacheKey());
        }
        iconKeys.append(keys);
    };
    for (int box = 0; box < 3; ++box)
        Notify::message(&window, QMessageBox::Information, QStringLiteral("Tamvory !"),
                        QStringLiteral("Sorry ! You lose the game ... "), buttons);
    QCOMPARE(iconKeys.size(), 3);
    QCOMPARE(iconKeys[0].size(), buttons == QMessageBox::Ok ? 1 : 2);
    QCOMPARE(iconKeys[1], iconKeys[0]);
    QCOMPARE(iconKeys[2], iconKeys[0]);
}

QTEST_MAIN(tst_Notify)
#include "tst_notify.moc"
