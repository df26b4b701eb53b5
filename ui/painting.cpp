#include "ui/painting.h"

#include "document/report_figures.h"
#include "document/text_encoding.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/colors.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

void FillColor(HDC dc, const RECT& rect, Rgb color) {
    // The DC brush: no brush is created per fill.
    SetDCBrushColor(dc, ColorRef(color));
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

namespace {

// Edges, not sizes, are scaled, so adjacent boxes meet without gaps.
RECT ScaledRect(int x, int y, int width, int height) {
    return RECT{Scale(x), Scale(y), Scale(x + width), Scale(y + height)};
}

}  // namespace

void FillBox(HDC dc, int x, int y, int width, int height, Rgb color) {
    FillColor(dc, ScaledRect(x, y, width, height), color);
}

void DrawLabel(HDC dc, const std::u16string& text, int x, int y, int width, int height, HFONT font,
               Rgb color, UINT extraFormat) {
    RECT rect = ScaledRect(x, y, width, height);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRef(color));
    HGDIOBJ previous = SelectObject(dc, font);
    DrawTextW(dc, Wide(text), -1, &rect,
              extraFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(dc, previous);
}

Box HeaderHintBox(int W) { return {85, 44, W - 260, 32}; }

Box CardBox(int k, int n, int W) {
    // Integer division makes the cards tile the width exactly, 8 units apart.
    int left = k * (W - 32) / n;
    int slot = (k + 1) * (W - 32) / n - left;
    return {left + 20, 155, slot - 8, 72};
}

std::u16string CardValue(int k) {
    if (appState.document.primary.empty() || k >= static_cast<int>(appState.report.totals.size())) {
        return u"\u2014";
    }
    return summaryValueText(appState.report.totals[k], k);
}

namespace {

void PaintHeader(HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = currentProfile();
    FillBox(dc, 0, 0, W + 2, 86, palette.band);
    DrawIconEx(dc, Scale(21), Scale(18), Window.largeIcon, Scale(50), Scale(50), 0, nullptr,
               DI_NORMAL);
    DrawLabel(dc, profile.windowTitle, 84, 9, W - 282, 38, Window.titleFont, palette.bandTitle, 0);
    const Box hint = HeaderHintBox(W);
    DrawLabel(dc, toolHint(appState.tool, appState.language), hint.x, hint.y, hint.width,
              hint.height, Window.smallFont, palette.headerHint, 0);
    FillBox(dc, 0, 86, W + 2, 56, palette.strip);
    FillBox(dc, 0, 141, W + 2, 1, palette.rule);
}

void PaintCards(HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = currentProfile();
    int n = static_cast<int>(profile.summaryLabels.size());
    for (int k = 0; k < n; ++k) {
        const Box card = CardBox(k, n, W);
        FillBox(dc, card.x, card.y, card.width, card.height, palette.cardFill);
        FillBox(dc, card.x, card.y, 4, card.height,
                k == 0 ? palette.firstCardBar : palette.cardBar);
        DrawLabel(dc, profile.summaryLabels[k], card.x + 15, 161, card.width - 23, 21,
                  Window.smallFont, palette.cardLabel, 0);
        const std::u16string value = CardValue(k);
        HFONT font = value.size() > 17 ? Window.strongFont : Window.figureFont;
        DrawLabel(dc, value, card.x + 14, 181, card.width - 20, 39, font, palette.cardValue, 0);
    }
}

void PaintCaptions(HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = currentProfile();
    // With two tables their view buttons carry the captions.
    if (currentRules().tables.size() < 2) {
        std::u16string caption =
            profile.tableTitles[0] + detailSeparator +
            formatDecimal(static_cast<std::uint64_t>(appState.document.primary.size()));
        DrawLabel(dc, caption, 20, 236, 259, 39, Window.strongFont, palette.caption, 0);
    }
    DrawLabel(dc, profile.reportTitle, 20, Window.reportTop - 40, W / 3, 38, Window.strongFont,
              palette.caption, 0);
    if (appState.tool == ToolKind::Plan) {
        DrawLabel(dc, text(appState.language, TextId::CriticalKey), W / 3 + 23,
                  Window.reportTop - 40, W - W / 3 - 44, 38, Window.smallFont, palette.legend,
                  DT_RIGHT);
    }
}

void PaintStatus(HDC dc, int W, int H, const Palette& palette) {
    FillBox(dc, 0, H - 34, W + 2, 34, palette.band);
    const std::u16string& status = appState.document.primary.empty()
                                       ? text(appState.language, TextId::Empty)
                                       : appState.status;
    DrawLabel(dc, status, 20, H - 34, W / 2 + 80, 34, Window.smallFont,
              appState.dirty ? palette.unsavedStatus : palette.statusText, 0);
    DrawLabel(dc, text(appState.language, TextId::TableHint), W / 2 + 100, H - 34, W / 2 - 121, 34,
              Window.smallFont, palette.statusHint, DT_RIGHT);
}

}  // namespace

void Paint(HDC dc, const Palette& palette) {
    int W = Window.layoutWidth, H = Window.layoutHeight;
    FillBox(dc, 0, 0, W + 2, H + 2, palette.background);
    PaintHeader(dc, W, palette);
    PaintCards(dc, W, palette);
    PaintCaptions(dc, W, palette);
    PaintStatus(dc, W, H, palette);
}
