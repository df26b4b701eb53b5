/*
 * Paints the main window's own surface: background, header, summary cards, captions and status
 * line. Paint fills the background first and then lays the regions over it, so within each region
 * the fills must come before the labels. Coordinates stay in unscaled layout units until FillBox
 * or DrawLabel turns them into pixels through ScaledRect. The box functions hold positions that
 * both drawing and measuring code can use, so that a text is measured against the same box it is
 * drawn in.
 */
#include "ui/painting.h"

#include "document/report_figures.h"
#include "document/text_format.h"
#include "model/tool_rules.h"
#include "text/text_table.h"
#include "text/tool_profiles.h"
#include "ui/colors.h"
#include "ui/presentation.h"
#include "ui/window_helpers.h"

// The colour stays set in the DC after the call, so code that uses DC_BRUSH later must set its own
// colour first.
void FillColor(HDC dc, const RECT& rect, Rgb color) {
    // The DC brush: no brush is created per fill.
    SetDCBrushColor(dc, ColorRef(color));
    // A stock object belongs to the system, so the brush is not deleted here.
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

namespace {

// Edges, not sizes, are scaled, so adjacent boxes meet without gaps.
RECT ScaledRect(const MainWindow& window, int x, int y, int width, int height) {
    // For example, the header band ends at 0 + 86 and the strip below starts at 86. Both edges are
    // the single value Scale(86), whatever the rounding.
    return RECT{window.Scale(x), window.Scale(y), window.Scale(x + width),
                window.Scale(y + height)};
}

// At W = 1000 and H = 700 this gives x 20, y 666, width 580. The right edge is then 600, or W / 2
// + 100, exactly where PaintStatus starts the table hint, so the two texts cannot overlap.
Box StatusBox(int W, int H) { return {20, H - 34, W / 2 + 80, 34}; }

}  // namespace

void FillBox(const MainWindow& window, HDC dc, int x, int y, int width, int height, Rgb color) {
    FillColor(dc, ScaledRect(window, x, y, width, height), color);
}

void DrawLabel(const MainWindow& window, HDC dc, const std::u16string& text, int x, int y,
               int width, int height, HFONT font, Rgb color, UINT extraFormat) {
    // DrawTextW takes the rectangle by non-const pointer, hence a local copy instead of a
    // temporary.
    RECT rect = ScaledRect(window, x, y, width, height);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorRef(color));
    HGDIOBJ previous = SelectObject(dc, font);
    // Length -1 means the text ends at its null. DT_VCENTER works only together with
    // DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a name visible instead of underlining
    // the next letter.
    DrawTextW(dc, Wide(text), -1, &rect,
              extraFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The caller's font goes back so that the DC does not keep ours selected; a font still
    // selected in a DC must not be deleted.
    SelectObject(dc, previous);
}

Box HeaderHintBox(int W) { return {85, 44, W - 260, 32}; }

// Measures the text with the font and box that PaintStatus uses. A change to the font, the box or
// the single-line flags there has to be repeated here, or the answer no longer matches what is
// drawn.
bool StatusShowsWhole(const MainWindow& window, const std::u16string& text) {
    const Box box = StatusBox(window.layoutWidth, window.layoutHeight);
    RECT needed{0, 0, 0, 0};
    HDC dc = GetDC(window.handle);
    HGDIOBJ previous = SelectObject(dc, window.smallFont);
    // DT_CALCRECT draws nothing and only widens the rectangle to the text. DT_END_ELLIPSIS is left
    // out because the full width is wanted.
    DrawTextW(dc, Wide(text), -1, &needed, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(window.handle, dc);
    const RECT shown = ScaledRect(window, box.x, box.y, box.width, box.height);
    // Both widths are in pixels, and a text exactly as wide as the box still counts as whole.
    return needed.right - needed.left <= shown.right - shown.left;
}

Box CardBox(int k, int n, int W) {
    // Integer division makes the cards tile the width exactly, 8 units apart.
    int left = k * (W - 32) / n;
    // With W = 1000 and n = 3 the slots start at 0, 322 and 645 and end at 968. The cards are 314,
    // 315 and 315 wide, and the last ends at 980, leaving the same 20 units as on the left. The
    // division needs n above zero.
    int slot = (k + 1) * (W - 32) / n - left;
    return {left + 20, 155, slot - 8, 72};
}

std::u16string CardValue(const MainWindow& window, int k) {
    // The second test covers a report with fewer totals than the profile has labels, so totals[k]
    // stays within its bounds. It expects k to be zero or more.
    if (window.session.document().primary.empty() ||
        k >= static_cast<int>(window.session.report().totals.size())) {
        return u"\u2014";
    }
    return summaryValueText(window.session.rules(), window.session.language(),
                            window.session.report().totals[k], k);
}

namespace {

void PaintHeader(const MainWindow& window, HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = window.session.profile();
    FillBox(window, dc, 0, 0, W + 2, 86, palette.band);
    DrawIconEx(dc, window.Scale(21), window.Scale(18), window.program.largeIcon, window.Scale(50),
               window.Scale(50), 0, nullptr, DI_NORMAL);
    DrawLabel(window, dc, profile.windowTitle, 84, 9, W - 282, 38, window.titleFont,
              palette.bandTitle, 0);
    const Box hint = HeaderHintBox(W);
    DrawLabel(window, dc, toolHint(window.session.tool(), window.session.language()), hint.x,
              hint.y, hint.width, hint.height, window.smallFont, palette.headerHint, 0);
    FillBox(window, dc, 0, 86, W + 2, 56, palette.strip);
    // The strip covers 86 to 142, so this rule lies over its last unit and has to be painted after
    // it.
    FillBox(window, dc, 0, 141, W + 2, 1, palette.rule);
}

void PaintCards(const MainWindow& window, HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = window.session.profile();
    // Without labels the loop does not run, so CardBox never divides by zero.
    int n = static_cast<int>(profile.summaryLabels.size());
    for (int k = 0; k < n; ++k) {
        const Box card = CardBox(k, n, W);
        FillBox(window, dc, card.x, card.y, card.width, card.height, palette.cardFill);
        // The bar covers the left 4 units of the card fill, and the first card gets its own
        // colour.
        FillBox(window, dc, card.x, card.y, 4, card.height,
                k == 0 ? palette.firstCardBar : palette.cardBar);
        DrawLabel(window, dc, profile.summaryLabels[k], card.x + 15, 161, card.width - 23, 21,
                  window.smallFont, palette.cardLabel, 0);
        const std::u16string value = CardValue(window, k);
        // The length is in UTF-16 units: a value of 17 still gets the figure font, one of 18 the
        // strong font.
        HFONT font = value.size() > 17 ? window.strongFont : window.figureFont;
        DrawLabel(window, dc, value, card.x + 14, 181, card.width - 20, 39, font, palette.cardValue,
                  0);
    }
}

}  // namespace

std::u16string TimelineLegend(Language language, const Palette& palette) {
    return text(language,
                palette.outlinedSlackBars ? TextId::CriticalKeyByShape : TextId::CriticalKey);
}

namespace {

void PaintCaptions(const MainWindow& window, HDC dc, int W, const Palette& palette) {
    const ToolProfile& profile = window.session.profile();
    // With two tables their view buttons carry the captions.
    if (window.session.rules().tables.size() < 2) {
        std::u16string caption =
            profile.tableTitles[0] + detailSeparator +
            formatDecimal(static_cast<std::uint64_t>(window.session.document().primary.size()));
        DrawLabel(window, dc, caption, 20, 236, 259, 39, window.strongFont, palette.caption, 0);
    }
    DrawLabel(window, dc, profile.reportTitle, 20, window.reportTop - 40, W / 3, 38,
              window.strongFont, palette.caption, 0);
    // The title ends at W / 3 + 20 and the legend starts at W / 3 + 23, so they stay apart at any
    // width. At W = 1000 the legend runs from 356 to 979 and is aligned to that right edge.
    if (window.session.rules().timelineColumn) {
        DrawLabel(window, dc, TimelineLegend(window.session.language(), palette), W / 3 + 23,
                  window.reportTop - 40, W - W / 3 - 44, 38, window.smallFont, palette.legend,
                  DT_RIGHT);
    }
}

void PaintStatus(const MainWindow& window, HDC dc, int W, int H, const Palette& palette) {
    FillBox(window, dc, 0, H - 34, W + 2, 34, palette.band);
    // An empty primary table replaces the session's status with the empty-table text, but the
    // colour below still follows the dirty flag.
    const std::u16string& status = window.session.document().primary.empty()
                                       ? text(window.session.language(), TextId::Empty)
                                       : window.session.status();
    const Box box = StatusBox(W, H);
    DrawLabel(window, dc, status, box.x, box.y, box.width, box.height, window.smallFont,
              window.session.dirty() ? palette.unsavedStatus : palette.statusText, 0);
    DrawLabel(window, dc, text(window.session.language(), TextId::TableHint), W / 2 + 100, H - 34,
              W / 2 - 121, 34, window.smallFont, palette.statusHint, DT_RIGHT);
}

}  // namespace

void Paint(const MainWindow& window, HDC dc) {
    const Palette& palette = window.palette;
    int W = window.layoutWidth, H = window.layoutHeight;
    // This covers the whole client area, so it has to come before the regions. W and H are layout
    // units, not pixels, because FillBox scales them.
    FillBox(window, dc, 0, 0, W + 2, H + 2, palette.background);
    PaintHeader(window, dc, W, palette);
    PaintCards(window, dc, W, palette);
    PaintCaptions(window, dc, W, palette);
    PaintStatus(window, dc, W, H, palette);
}
