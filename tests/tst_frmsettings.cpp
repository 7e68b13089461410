/*
 * Drives the settings dialog and then the add-word dialog by clicks and keys, printing focus,
 * default buttons, geometry and visibility after the steps instead of comparing them. Both dialogs
 * belong to one game window, so the second part runs on whatever state the first left behind.
 */
#include "gamewindow.h"
#include "messagespy.h"
#include "settings/frmsettings.h"
#include "worddb/frmaddword.h"
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QLineEdit>
class tst_FrmSettings : public QObject
{
    Q_OBJECT
private slots:
    void explore();
};
void tst_FrmSettings::explore()
{
    // Declared before the window so that its hooks are set first and removed only after the window
    // is destroyed.
    MessageSpy spy;
    GameWindow game;
    game.click("cmdSettings");
    auto *d = game.form.findChild<frmSettings *>();
    qDebug() << "active before" << QApplication::activeWindow() << QApplication::focusWidget() << d->focusWidget();
    // Lets posted events run, so the two prints around it show focus before and after activation
    // settles.
    QCoreApplication::processEvents();
    qDebug() << "active after" << QApplication::activeWindow() << QApplication::focusWidget() << d->focusWidget();
    qDebug() << d->geometry() << d->frameGeometry() << game.form.geometry() << game.form.frameGeometry();
    auto *combo = d->findChild<QComboBox *>("CategoryCombo");
    auto *c1 = d->findChild<QPushButton *>("Command1");
    auto *cc = d->findChild<QPushButton *>("cmdCancel");
    qDebug() << "defaults" << c1->isDefault() << cc->isDefault();
    QTest::keyClick(d, Qt::Key_Tab);
    qDebug() << "after tab" << QApplication::focusWidget() << c1->isDefault() << cc->isDefault();
    QWidget *w = cc;
    // The focus chain is a ring, so twelve steps never reach null but may repeat widgets.
    for (int i = 0; i < 12; ++i) { qDebug() << "chain" << w->objectName() << w->focusPolicy(); w = w->nextInFocusChain(); }
    QTest::keyClick(d, Qt::Key_Escape);
    qDebug() << "after esc visible" << d->isVisible();
    // Goes to whichever control the earlier keys left focused, not to a named one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    qDebug() << combo->currentText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    qDebug() << "after return" << spy.shown.size() << (spy.shown.size() ? spy.shown[0].text : "");
    // Turns null when the dialog is destroyed, so deletion can be seen without touching d.
    QPointer<frmSettings> p = d;
    QCoreApplication::processEvents();
    qDebug() << "deleted" << p.isNull();

    game.click("cmdAddWord");
    QCoreApplication::processEvents();
    auto *a = game.form.findChild<frmAddWord *>();
    qDebug() << "addword focus" << QApplication::focusWidget();
    auto *le = a->findChild<QLineEdit *>("txtWord");
    QTest::keyClicks(le, QString::fromUtf8("Ω€é\"x"));
    qDebug() << le->text();
    auto *ac = a->findChild<QComboBox *>("CategoryCombo");
    qDebug() << ac->currentIndex();
    QTest::keyClick(ac, Qt::Key_Down);
    qDebug() << ac->currentIndex();
    QTest::keyClick(a, Qt::Key_Escape);
    qDebug() << "after esc visible" << a->isVisible();
    a->close();
}
QTEST_MAIN(tst_FrmSettings)
#include "tst_frmsettings.moc"
