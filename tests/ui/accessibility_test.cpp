// What screen readers and automation read from the main window: every child
// window's own object and name, and the painted cards, header hint and
// timeline bars as elements of the client object.
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codec/text_encoding.h"
#include "dialog_steps.h"
#include "main_window_fixture.h"
#include "text/tool_profiles.h"

using namespace ui_test;

namespace {

VARIANT ChildId(long id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

std::u16string NameOf(IAccessible* object, long id) {
    BSTR name = nullptr;
    if (object->get_accName(ChildId(id), &name) != S_OK || !name) return u"";
    std::u16string text(reinterpret_cast<const char16_t*>(name));
    SysFreeString(name);
    return text;
}

struct ClientNames {
    std::vector<HWND> windows;                // whose own objects the children are
    std::vector<std::u16string> windowNames;  // the names their clients give
    std::vector<std::u16string> painted;      // the simple elements
};

// Under Wine every object comes back as a generic client and only a client
// object carries its window's name, so names only are compared, read from
// the client object of the window each child object stands for.
ClientNames ReadClient() {
    ClientNames names;
    IAccessible* client = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(MainHandle(), static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&client)),
              S_OK);
    if (!client) return names;
    long count = 0;
    client->get_accChildCount(&count);
    for (long id = 1; id <= count; ++id) {
        IDispatch* dispatch = nullptr;
        if (client->get_accChild(ChildId(id), &dispatch) == S_OK && dispatch) {
            IAccessible* child = nullptr;
            dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
            dispatch->Release();
            HWND window = nullptr;
            if (child) {
                WindowFromAccessibleObject(child, &window);
                child->Release();
            }
            names.windows.push_back(window);
            IAccessible* windowClient = nullptr;
            if (window) {
                AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                           __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&windowClient));
            }
            names.windowNames.push_back(windowClient ? NameOf(windowClient, CHILDID_SELF) : u"");
            if (windowClient) windowClient->Release();
        } else {
            names.painted.push_back(NameOf(client, id));
        }
    }
    client->Release();
    return names;
}

bool Has(const std::vector<std::u16string>& names, const std::u16string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Listed(const std::vector<std::u16string>& names) {
    std::string out;
    for (const std::u16string& name : names) out += utf16ToUtf8(name) + " | ";
    return out;
}

TEST_F(MainWindowTest, ClientObjectListsTheChildWindowsAndThePaintedCards) {
    for (Language language : {Language::Russian, Language::Kazakh, Language::English}) {
        OpenMainWindow(ToolKind::Stock, language);
        const ClientNames names = ReadClient();
        // Every child window's own object, in the windows' order.
        std::vector<HWND> children;
        for (HWND child = GetWindow(MainHandle(), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            children.push_back(child);
        }
        EXPECT_EQ(names.windows, children);
        EXPECT_EQ(children.size(), 12u);  // the box, nine buttons, two lists
        // Every button named by its caption.
        for (int id : {CommandNew, CommandOpen, CommandSave, CommandExample, CommandExport,
                       CommandSafetyDays, CommandAddRow, CommandEditRow, CommandDeleteRow}) {
            EXPECT_FALSE(ControlText(id).empty());
            EXPECT_TRUE(Has(names.windowNames, ControlText(id))) << Listed(names.windowNames);
        }
        const ToolProfile& profile = ShownSession().profile();
        ASSERT_EQ(names.painted.size(), 1 + profile.summaryLabels.size()) << Listed(names.painted);
        EXPECT_EQ(names.painted[0], toolHint(ToolKind::Stock, language));
        for (std::size_t k = 0; k < profile.summaryLabels.size(); ++k) {
            EXPECT_EQ(names.painted[1 + k].rfind(profile.summaryLabels[k] + u": ", 0), 0u)
                << Listed(names.painted);
        }
    }
    // The sample's purchase total, as the first card shows it.
    OpenMainWindow(ToolKind::Stock, Language::Russian);
    EXPECT_TRUE(
        Has(ReadClient().painted, ShownSession().profile().summaryLabels[0] + u": 80 400 \u20B8"))
        << Listed(ReadClient().painted);
}

// The plan sample: A days 1-2, B 3-6, C 3-5 with slack, D 7-11, E 12.
TEST_F(MainWindowTest, TimelineBarsAreNamedByTaskDaysAndSlack) {
    OpenMainWindow(ToolKind::Plan, Language::English);
    const std::vector<std::u16string> painted = ReadClient().painted;
    const std::vector<std::u16string>& titles = ShownSession().profile().reportColumns;
    ASSERT_EQ(painted.size(), 1 + 3 + 5u) << Listed(painted);
    const std::u16string& c = painted[1 + 3 + 2];
    EXPECT_EQ(c.rfind(u"C ", 0), 0u) << utf16ToUtf8(c);
    EXPECT_NE(c.find(u": " + titles[2] + u" 3, " + titles[3] + u" 5, " + titles[4] + u" 6"),
              std::u16string::npos)
        << utf16ToUtf8(c);
}

}  // namespace
