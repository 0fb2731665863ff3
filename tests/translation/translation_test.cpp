/*
 * Checks how the interface language is chosen, from a locale name, from the environment or from a
 * stored code, and how texts are then formatted and translated. Environment variables are changed
 * through a guard that puts the old values back at the end of its scope. The chosen language
 * outlives a test, so the tests that call speak() finish by choosing Russian again.
 */
#include "formatted.h"
#include "interface_language.h"
#include "translate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vek2 {

namespace {

// Sets or (nullptr) removes an environment variable for one test.
class EnvironmentVariable {
public:
    // The old value is copied into a string before the change, because the pointer from getenv may
    // not survive setenv. An old value that was empty is kept apart from one that was not set.
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        set(value);
    }
    ~EnvironmentVariable() { set(old_ ? old_->c_str() : nullptr); }
    // A copy would restore the variable a second time, perhaps over a newer value.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    // An empty string sets the variable to empty, while nullptr removes it; the cases below need
    // both states.
    void set(const char* value) {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the object; the string literals passed
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

// The language part of the name decides, not the territory, codeset or modifier: ru_UA.KOI8-U
// gives Russian, uk_UA.UTF-8 gives English.
TEST(InterfaceLanguage, RussianForRussianAndTheCLocaleEnglishForEveryOther) {
    struct Case {
        const char* locale;
        InterfaceLanguage language;
    };
    const Case cases[] = {
        {"", InterfaceLanguage::Russian},
        {"C", InterfaceLanguage::Russian},
        {"C.UTF-8", InterfaceLanguage::Russian},
        {"C.utf8", InterfaceLanguage::Russian},
        {"POSIX", InterfaceLanguage::Russian},
        {"ru", InterfaceLanguage::Russian},
        {"ru_RU", InterfaceLanguage::Russian},
        {"ru_RU.UTF-8", InterfaceLanguage::Russian},
        {"ru_UA.KOI8-U", InterfaceLanguage::Russian},
        {"ru_RU@euro", InterfaceLanguage::Russian},
        {"en_US.UTF-8", InterfaceLanguage::English},
        {"en_GB", InterfaceLanguage::English},
        {"de_DE.UTF-8", InterfaceLanguage::English},
        {"uk_UA.UTF-8", InterfaceLanguage::English},
        // Names that merely start like Russian or C are other languages.
        {"rue_UA", InterfaceLanguage::English},
        {"ca_ES.UTF-8", InterfaceLanguage::English},
        {"Chinese", InterfaceLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
}

// LC_ALL goes before LC_MESSAGES, and that before LANG. With LC_ALL at "C" and LANG at en_US.UTF-8
// the answer is Russian, since LANG is not reached.
TEST(InterfaceLanguage, TheFirstSetVariableDecidesAsInTheCLibrary) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        InterfaceLanguage language;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, InterfaceLanguage::Russian},
        {nullptr, nullptr, "en_US.UTF-8", InterfaceLanguage::English},
        {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", InterfaceLanguage::Russian},
        {"en_GB.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", InterfaceLanguage::English},
        {"C", nullptr, "en_US.UTF-8", InterfaceLanguage::Russian},
        // An empty variable counts as not set.
        {"", "", "de_DE", InterfaceLanguage::English},
    };
    for (const Case& c : cases) {
        // All three variables are set or removed in each round, so the locale of the machine
        // running the test has no say. They are restored at the end of the round, before the next
        // case.
        EnvironmentVariable all("LC_ALL", c.all);
        EnvironmentVariable messages("LC_MESSAGES", c.messages);
        EnvironmentVariable lang("LANG", c.lang);
        EXPECT_EQ(languageOfEnvironment(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

// Codes are matched exactly: neither another letter case ("EN") nor a whole locale name ("ru_RU")
// is accepted.
TEST(InterfaceLanguage, StoredCodesReadBackAndOthersMeanNone) {
    for (InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English})
        EXPECT_EQ(languageOfCode(languageCode(language)), language);
    for (const char* code : {"", "EN", "english", "de", "ru_RU"})
        EXPECT_EQ(languageOfCode(code), std::nullopt) << code;
}

TEST(Formatted, WritesValuesAsPrintfAndInTheOrderATranslationAsks) {
    EXPECT_EQ(formatted("Поле %d x %d: «%s»", 3, 4, "кот"), "Поле 3 x 4: «кот»");
    EXPECT_EQ(formatted("%2$s, %1$s", "first", "second"), "second, first");
    EXPECT_EQ(formatted("%s", ""), "");
    // Long enough to show that the result is not cut to a small fixed buffer.
    const std::string longText(10000, 'x');
    EXPECT_EQ(formatted("%s!", longText.c_str()), longText + "!");
}

// The lookup matches the UTF-8 source text whatever the locale the process
// started in, and Russian leaves the texts as written.
TEST(Translate, SpeaksTheChosenLanguageFromTheCatalogue) {
    // Must come before catalogueFolder() is called, which is expected to return this folder.
    EnvironmentVariable folder("VEK2_LOCALEDIR", VEK2_BUILD_LOCALEDIR);
    ASSERT_EQ(catalogueFolder(), VEK2_BUILD_LOCALEDIR);
    speak(InterfaceLanguage::English, catalogueFolder());
    EXPECT_STREQ(tr("Файл"), "File");
    // The inner text is translated as well, which turns «» into “”. Its temporary string lives
    // until the whole expression ends, so c_str() stays valid during the outer call.
    EXPECT_EQ(
        formatted(tr("Файл %s, строка %ld: %s."), formatted(tr("«%s»"), "a.non").c_str(), 7L, "x"),
        "File “a.non”, line 7: x.");
    // A text missing from the catalogue comes back unchanged.
    EXPECT_STREQ(tr("a text nobody translated"), "a text nobody translated");
    speak(InterfaceLanguage::Russian, catalogueFolder());
    EXPECT_STREQ(tr("Файл"), "Файл");
}

} // namespace vek2

namespace vek2 {

// A text that counts takes the form its number asks for: Russian's three by
// the last two digits, English's two from the catalogue.
TEST(Translate, CountedTextsTakeTheFormOfTheirNumber) {
    EnvironmentVariable folder("VEK2_LOCALEDIR", VEK2_BUILD_LOCALEDIR);
    // The number is passed twice: trn picks the form by it, and formatted prints it, cast to the
    // signed type that %lld expects.
    const auto ambiguous = [](unsigned long long n) {
        return formatted(trn("Неоднозначно: %lld клетка", "Неоднозначно: %lld клетки",
                             "Неоднозначно: %lld клеток", n),
                         static_cast<long long>(n));
    };
    speak(InterfaceLanguage::Russian, catalogueFolder());
    // 21 and 101 take the form of 1, but 11 and 111 do not. The last number does not fit in 32
    // bits: cut down to them it would be 1410065409, which ends in 09 and would take the form of
    // 5.
    const std::pair<unsigned long long, const char*> russian[] = {
        {1, "1 клетка"},     {2, "2 клетки"},   {4, "4 клетки"},
        {5, "5 клеток"},     {11, "11 клеток"}, {12, "12 клеток"},
        {21, "21 клетка"},   {22, "22 клетки"}, {111, "111 клеток"},
        {101, "101 клетка"}, {0, "0 клеток"},   {10000000001ULL, "10000000001 клетка"},
    };
    for (const auto& [n, form] : russian)
        EXPECT_EQ(ambiguous(n), std::string("Неоднозначно: ") + form) << n;
    speak(InterfaceLanguage::English, catalogueFolder());
    EXPECT_EQ(ambiguous(1), "Ambiguous: 1 cell");
    EXPECT_EQ(ambiguous(4), "Ambiguous: 4 cells");
    // 21 is plural in English though it takes the form of 1 in Russian, so the rule must change
    // with the language.
    EXPECT_EQ(ambiguous(21), "Ambiguous: 21 cells");
    speak(InterfaceLanguage::Russian, catalogueFolder());
}

} // namespace vek2
