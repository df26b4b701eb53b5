/*
 * Builds the report page's CSS by filling a template. Names between dollar signs give way to the
 * window's colours in hex or to the page orientation, and the rest is copied unchanged. The
 * orientation is the one part that depends on the tool. The filled sheets are kept as static
 * strings, so callers get a reference that stays good until the program ends. The print rules
 * close the template because they must win over equally specific rules above them.
 */
#include <array>
#include <utility>

#include "document/html_parts.h"
#include "model/tool_rules.h"

namespace {

// The window's fonts and geometry in CSS pixels (96-DPI units): the header
// band 86 high, the tool strip 56, the cards 72 high from 155 down, 8 apart.
// $Name$ stands for a colour of the window.
constexpr std::string_view styleTemplate =
    R"(*{box-sizing:border-box;-webkit-print-color-adjust:exact;print-color-adjust:exact}
html{background:$Background$}
body{margin:0;color:$Ink$;font:15px/1.35 "Segoe UI","DejaVu Sans","Noto Sans",Arial,sans-serif}
header{height:86px;padding:9px 20px 0;background:$DarkGreen$;overflow:hidden}
h1{margin:0;height:38px;line-height:38px;font-size:26px;font-weight:700;color:$White$;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
header p{margin:0;line-height:32px;font-size:14px;color:$HeaderHint$;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.strip{height:56px;padding:0 20px;display:flex;align-items:center;background:$White$;border-bottom:1px solid $Rule$;font-weight:600}
.cards{display:flex;gap:8px;margin:13px 20px 0}
.card{flex:1 1 0;min-width:0;height:72px;padding:6px 6px 0 11px;background:$CardFill$;border-left:4px solid $SoftAccent$}
.card:first-child{border-left-color:$Accent$}
.label{height:21px;line-height:21px;font-size:14px;color:$Muted$;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.value{height:39px;line-height:39px;font-size:23px;font-weight:700;color:$DarkGreen$;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
.value.long{font-size:15px;font-weight:600}
section{margin:9px 20px 20px}
.caption{display:flex;align-items:center;justify-content:space-between;gap:23px}
h2{margin:0;line-height:39px;font-size:15px;font-weight:600;white-space:pre}
.caption p{margin:0;font-size:14px;color:$Muted$;text-align:right;white-space:pre-wrap}
table{width:100%;border-collapse:collapse;background:$White$;border:1px solid $Rule$}
th{padding:6px 8px;text-align:left;vertical-align:bottom;font-weight:600;border-bottom:1px solid $Rule$}
td{padding:5px 8px;overflow-wrap:anywhere}
tbody tr:nth-child(even){background:$OddRow$}
.timeline{width:360px;padding:0}
th.timeline{padding:6px 0 0}
th.timeline span{padding:0 8px}
svg{display:block}
.days text{font-size:11px;font-weight:400;fill:$Muted$;text-anchor:middle}
td.empty{padding:12px 8px;color:$Muted$}
tr{break-inside:avoid}
thead{display:table-header-group}
.caption{break-after:avoid}
@page{size:A4 $Orientation$;margin:10mm}
@media print{html{background:$White$}section{margin:6px 0 0}.cards{margin:10px 0 0}th{padding:4px 8px}td{padding:3px 8px}}
)";

// Pairs each colour placeholder of the template with its value. A new placeholder needs an entry
// here and the array's size raised with it.
constexpr std::array<std::pair<std::string_view, Rgb>, 11> styleColors = {{
    {"Background", Colors::background},
    {"Ink", Colors::ink},
    {"DarkGreen", Colors::darkGreen},
    {"White", Colors::white},
    {"HeaderHint", Colors::headerHint},
    {"Rule", Colors::rule},
    {"CardFill", Colors::cardFill},
    {"SoftAccent", Colors::softAccent},
    {"Accent", Colors::accent},
    {"Muted", Colors::muted},
    {"OddRow", Colors::oddRow},
}};

// Copies the template up to each placeholder, appends the replacement and goes on behind it.
// Dollar signs must come in pairs: with a lone one, end would be npos, end + 1 would wrap to 0,
// and the loop would cut nothing off and never finish.
std::string styleFor(ToolKind tool) {
    std::string out;
    std::string_view rest = styleTemplate;
    for (std::size_t at = rest.find('$'); at != std::string_view::npos; at = rest.find('$')) {
        out.append(rest.substr(0, at));
        const std::size_t end = rest.find('$', at + 1);
        // With rest at "html{background:$Background$}", at is 16 and end is 27, so the name is the
        // 10 characters from 17 on, and cutting 28 characters leaves "}".
        const std::string_view name = rest.substr(at + 1, end - at - 1);
        rest.remove_prefix(end + 1);
        if (name == "Orientation") {
            // The timeline needs the width of a landscape page.
            out.append(rulesFor(tool).timelineColumn ? "landscape" : "portrait");
            continue;
        }
        // A name found neither here nor above adds nothing, so a misspelt placeholder vanishes
        // from the CSS without an error.
        for (const auto& [colorName, color] : styleColors) {
            if (colorName == name) appendHexColor(out, color);
        }
    }
    out.append(rest);
    return out;
}

}  // namespace

const std::string& htmlStyle(ToolKind tool) {
    // Built once: the page's bytes depend only on the tool.
    static const std::array<std::string, 3> styles = {
        styleFor(ToolKind::Stock), styleFor(ToolKind::Payments), styleFor(ToolKind::Plan)};
    // The tool's numeric value is the index, so the strings above must stand in the order of
    // ToolKind's values. A value past the third makes at() throw instead of reading outside the
    // array.
    return styles.at(static_cast<std::size_t>(tool));
}
