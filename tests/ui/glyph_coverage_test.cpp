// Every character the window can show has a glyph in every font the window
// draws with. Under Wine the prefix's font setup decides this (scripts/setup);
// a missing glyph draws as an empty box.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "document/text_encoding.h"
#include "main_window_fixture.h"
#include "text/static_texts.h"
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

// The catalogue, every profile with its sample data, the language box and
// the window titles, in every language.
std::set<char16_t> CharactersShown() {
    std::set<char16_t> characters;
    for (const auto& [key, texts] : catalogueTable) {
        for (const std::u16string& text : texts) AddText(characters, text);
    }
    for (const ToolProfile& profile : profileTable) {
        AddTexts(characters, {profile.windowTitle, profile.reportTitle});
        AddTexts(characters, profile.tableTitles);
        for (const auto& columns : profile.inputColumns) AddTexts(characters, columns);
        AddTexts(characters, profile.reportColumns);
        AddTexts(characters, profile.summaryLabels);
        AddText(characters, utf8ToUtf16(profile.sampleTsv));
    }
    for (ToolKind tool : {ToolKind::Stock, ToolKind::Payments, ToolKind::Plan}) {
        for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
            OpenMainWindow(tool, language);
            AddText(characters, WindowText(MainWindow));
        }
    }
    HWND box = ControlById(LanguageBox);
    for (int i = 0; i < 3; ++i) {
        wchar_t item[32] = {};
        SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
        AddText(characters, reinterpret_cast<const char16_t*>(item));
    }
    return characters;
}

TEST_F(MainWindowTest, EveryFontHasAGlyphForEveryCharacterShown) {
    const std::set<char16_t> characters = CharactersShown();
    const std::u16string all(characters.begin(), characters.end());
    ASSERT_GT(all.size(), 120u);  // Cyrillic, the Kazakh letters, Latin, signs

    const std::pair<const char*, HFONT> fonts[] = {{"BodyFont", Window.bodyFont},
                                                   {"StrongFont", Window.strongFont},
                                                   {"SmallFont", Window.smallFont},
                                                   {"TitleFont", Window.titleFont},
                                                   {"FigureFont", Window.figureFont}};
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& [name, font] : fonts) {
        HGDIOBJ previous = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        std::vector<WORD> glyphs(all.size());
        ASSERT_NE(GetGlyphIndicesW(dc, reinterpret_cast<const wchar_t*>(all.c_str()),
                                   static_cast<int>(all.size()), glyphs.data(),
                                   GGI_MARK_NONEXISTING_GLYPHS),
                  GDI_ERROR);
        std::string missing;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (glyphs[i] != 0xFFFF) continue;
            char code[16];
            std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(all[i]));
            missing += code;
        }
        EXPECT_EQ(missing, "") << name << " ("
                               << utf16ToUtf8(reinterpret_cast<const char16_t*>(face))
                               << ") has no glyph for these characters";
        SelectObject(dc, previous);
    }
    DeleteDC(dc);
}

}  // namespace
