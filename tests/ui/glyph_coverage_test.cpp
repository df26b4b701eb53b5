// Every character the window can show has a glyph in every font the window,
// its message boxes and the row editor draw with. Under Wine the prefix's
// font setup decides this (scripts/setup); a missing glyph draws as an empty
// box.
#include <gtest/gtest.h>
#include <windowsx.h>

#include <set>
#include <string>
#include <vector>

#include "codec/text_encoding.h"
#include "dialog_steps.h"
#include "main_window_fixture.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/window_helpers.h"

using namespace ui_test;

namespace {

void AddText(std::set<char16_t>& characters, const std::u16string& text) {
    for (char16_t c : text) {
        if (c >= u' ') characters.insert(c);  // line breaks and tabs are no glyphs
    }
}

void AddTexts(std::set<char16_t>& characters, const std::vector<std::u16string>& texts) {
    for (const std::u16string& text : texts) AddText(characters, text);
}

// Every text, every profile with its sample data, the language box and the
// window titles, in every language.
std::set<char16_t> CharactersShown() {
    std::set<char16_t> characters;
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        for (std::size_t id = 0; id < textCount; ++id) {
            AddText(characters, text(language, static_cast<TextId>(id)));
        }
    }
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            const ToolProfile& profile = profileFor(tool, language);
            AddTexts(characters, {profile.windowTitle, profile.reportTitle});
            AddTexts(characters, profile.tableTitles);
            for (const auto& columns : profile.inputColumns) AddTexts(characters, columns);
            AddTexts(characters, profile.reportColumns);
            AddTexts(characters, profile.summaryLabels);
            AddText(characters, utf8ToUtf16(profile.sampleTsv));
        }
    }
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            OpenMainWindow(tool, language);
            AddText(characters, WindowText(MainHandle()));
        }
    }
    HWND box = Shown().Control(LanguageBox);
    for (int i = 0; i < 3; ++i) {
        wchar_t item[32] = {};
        SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        AddText(characters, reinterpret_cast<const char16_t*>(item));
    }
    return characters;
}

// The characters of the text that have no glyph in the font, as " U+XXXX".
std::string MissingGlyphs(HFONT font, const std::u16string& all) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(all.size());
    std::string missing;
    if (GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(all.c_str()),
                         static_cast<int>(all.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
        missing = "GetGlyphIndicesW failed";
    }
    for (std::size_t i = 0; missing.empty() && i < all.size(); ++i) {
        if (glyphs[i] != 0xFFFF) continue;
        char code[16];
        std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(all[i]));
        missing += code;
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    return missing;
}

std::string FaceName(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return utf16ToUtf8(reinterpret_cast<const char16_t*>(face));
}

void ExpectEveryGlyph(const char* name, HFONT font, const std::u16string& all) {
    EXPECT_EQ(MissingGlyphs(font, all), "")
        << name << " (" << FaceName(font) << ") has no glyph for these characters";
}

std::u16string AllCharactersShown() {
    const std::set<char16_t> characters = CharactersShown();
    return {characters.begin(), characters.end()};
}

TEST_F(MainWindowTest, EveryFontHasAGlyphForEveryCharacterShown) {
    const std::u16string all = AllCharactersShown();
    ASSERT_GT(all.size(), 120u);  // Cyrillic, the Kazakh letters, Latin, signs

    const std::pair<const char*, HFONT> fonts[] = {{"BodyFont", Shown().bodyFont},
                                                   {"StrongFont", Shown().strongFont},
                                                   {"SmallFont", Shown().smallFont},
                                                   {"TitleFont", Shown().titleFont},
                                                   {"FigureFont", Shown().figureFont}};
    for (const auto& [name, font] : fonts) ExpectEveryGlyph(name, font, all);
}

// Message boxes draw with the system's message font, title bars with the
// caption fonts, menus with the menu font, list views and the file dialogs
// with the icon title font, dialogs with the faces a template may name. Also
// run under a Russian and a Kazakh locale, whose code pages make Wine rewrite
// its font settings.
TEST_F(MainWindowTest, TheSystemFontsOfBoxesAndDialogsHaveEveryGlyph) {
    const std::u16string all = AllCharactersShown();
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    LOGFONTW iconTitle{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof iconTitle, &iconTitle, 0));
    std::vector<std::pair<std::string, LOGFONTW>> faces = {
        {"message font", metrics.lfMessageFont},         {"caption font", metrics.lfCaptionFont},
        {"small caption font", metrics.lfSmCaptionFont}, {"menu font", metrics.lfMenuFont},
        {"status font", metrics.lfStatusFont},           {"icon title font", iconTitle}};
    for (const wchar_t* face : {L"MS Shell Dlg", L"MS Shell Dlg 2"}) {
        LOGFONTW font = metrics.lfMessageFont;
        wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
        faces.emplace_back(utf16ToUtf8(reinterpret_cast<const char16_t*>(face)), font);
    }
    for (const auto& [name, description] : faces) {
        HFONT font = CreateFontIndirectW(&description);
        ExpectEveryGlyph(name.c_str(), font, all);
        DeleteObject(font);
    }
}

TEST_F(MainWindowTest, TheRowEditorsFontsHaveEveryGlyph) {
    const std::u16string all = AllCharactersShown();
    OpenMainWindow(ToolKind::Stock, Language::Kazakh);
    std::vector<HFONT> fonts;
    ModalDriver driver([&] {
        HWND dialog = GetLastActivePopup(MainHandle());
        if (dialog == MainHandle() || !IsWindowVisible(dialog)) return false;
        for (HWND child = GetWindow(dialog, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            fonts.push_back(GetWindowFont(child));
        }
        SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    SendCommand(CommandEditRow);
    PumpMessages();
    ASSERT_GT(fonts.size(), 4u);
    for (HFONT font : fonts) {
        // A control without a font of its own would draw with the raster system font.
        ASSERT_NE(font, nullptr);
        ExpectEveryGlyph("row editor", font, all);
    }
}

}  // namespace
