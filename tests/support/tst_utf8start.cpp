// A test program started by hand with no locale at all, as on a fresh machine:
// it runs in a UTF-8 character type, and Qt has nothing to say about it.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <langinfo.h>

class tst_Utf8Start : public QObject
{
    Q_OBJECT
private slots:
    void withoutLocale();
};

void tst_Utf8Start::withoutLocale()
{
    QProcess test;
    test.setProcessEnvironment(QProcessEnvironment());
    test.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-codeset")});
    QVERIFY(test.waitForFinished());
    QCOMPARE(test.exitStatus(), QProcess::NormalExit);
    QCOMPARE(test.readAllStandardError(), QByteArray());
    QCOMPARE(test.readAllStandardOutput(), QByteArray("UTF-8"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && QByteArrayView(argv[1]) == "--print-codeset") {
        std::fputs(nl_langinfo(CODESET), stdout);
        return 0;
    }
    tst_Utf8Start test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_utf8start.moc"
