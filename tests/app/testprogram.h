#pragma once
// The GUI tests are one program. Each test file registers its start under
// its name, and the program runs the test named first on its command line
// ("tests_app dialoger"); the arguments after it go to Qt Test as usual.

using GuiTestStart = int (*)(int argc, char** argv);
bool RegistrerGuiTest(const char* szNavn, GuiTestStart start);

#define KALVO_GUI_TEST(navn)                                                                      \
    static int KalvoGuiTest_##navn(int argc, char** argv);                                       \
    [[maybe_unused]] static const bool g_bGuiTest_##navn = RegistrerGuiTest(#navn, KalvoGuiTest_##navn); \
    static int KalvoGuiTest_##navn(int argc, char** argv)

// A test class run as Qt Test's own QTEST_MAIN runs it.
#define KALVO_GUI_TEST_KLASSE(navn, Klasse) \
    KALVO_GUI_TEST(navn)                    \
    {                                       \
        QTEST_MAIN_SETUP()                  \
        Klasse t;                           \
        QTEST_SET_MAIN_SOURCE_PATH          \
        return QTest::qExec(&t, argc, argv); \
    }
