/*
 * Answers WM_GETOBJECT for the main window with a COM object that wraps the system's client object
 * and adds the painted elements to it. AnswerGetObject creates the system object, hands it to a
 * ClientObject and packs that into the message result. A ClientObject lists the child windows and
 * painted elements once, when it is built, and its answers rest on that list. Calls with a child
 * id first ask whether the id names a painted element; if not, nearly all of them go on to the
 * system object unchanged.
 */
#include "ui/accessible_client.h"

#include <oleacc.h>

#include <vector>

#include "ui/accessible_elements.h"
#include "ui/window_helpers.h"

namespace {

// The child windows, in their order, have the first child ids, each standing
// for the window's own object as the system makes it; the painted elements
// follow them. Everything else about the window and its children is the
// system client object's answer.
class ClientObject final : public IAccessible {
  public:
    // Takes over the caller's reference to system without AddRef; the destructor gives it back.
    // Names and places of the painted elements are fixed here, so later changes in the window do
    // not reach this object.
    ClientObject(const MainWindow& window, IAccessible* system)
        : window_(window.handle), system_(system), elements_(PaintedElements(window)) {
        // The order of this walk sets the child ids, and the number found is the offset at which
        // the painted ids begin.
        for (HWND child = GetWindow(window.handle, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            children_.push_back(child);
        }
    }
    // A copy would release system_ a second time without holding a reference of its own.
    ClientObject(const ClientObject&) = delete;
    ClientObject& operator=(const ClientObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        // The three interfaces form one inheritance chain, so a single pointer serves them all.
        // COM requires the AddRef for the pointer handed out.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the members are gone once the object has deleted
        // itself.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // Scripting clients are not served; they use IAccessible too.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system_->get_accParent(parent);
    }
    // With 10 child windows and 4 painted elements the count is 14: ids 1 to 10 are the windows
    // and 11 to 14 the elements. ChildWindow, Painted and accHitTest use the same numbering and
    // must change together with it.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        *count = static_cast<long>(children_.size() + elements_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        *object = nullptr;
        // A child window answers with its full window object, so a client can go on into the
        // control's own contents.
        if (HWND window = ChildWindow(child)) {
            return AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_WINDOW),
                                              IID_IDispatch, reinterpret_cast<void**>(object));
        }
        if (!Painted(child)) return system_->get_accChild(child, object);
        return S_FALSE;  // a simple element, named through this object
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        const AccessibleElement* element = Painted(child);
        if (!element) return system_->get_accName(child, name);
        *name = SysAllocString(Wide(element->name));
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    // For a painted element the out value is set to null and S_FALSE returned, the usual way to
    // say that the property does not exist. The description, help, shortcut and default action
    // follow the same pattern.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (!Painted(child)) return system_->get_accValue(child, value);
        *value = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        if (!Painted(child)) return system_->get_accDescription(child, text);
        *text = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        const AccessibleElement* element = Painted(child);
        if (!element) return system_->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = element->graphic ? ROLE_SYSTEM_GRAPHIC : ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!Painted(child)) return system_->get_accState(child, state);
        state->vt = VT_I4;
        state->lVal = STATE_SYSTEM_READONLY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (!Painted(child)) return system_->get_accHelp(child, help);
        *help = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (!Painted(child)) return system_->get_accHelpTopic(file, child, topic);
        *file = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        if (!Painted(child)) return system_->get_accKeyboardShortcut(child, keys);
        *keys = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!Painted(child)) return system_->get_accDefaultAction(child, action);
        *action = nullptr;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (!Painted(child)) return system_->accSelect(flags, child);
        return S_FALSE;
    }
    // The stored place is in client pixels, but this call has to answer in screen pixels and with
    // a size in place of the far corner. If the client area starts at 300,200, a place from 10,20
    // to 110,60 becomes left 310, top 220, width 100, height 40.
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        const AccessibleElement* element = Painted(child);
        if (!element) return system_->accLocation(left, top, width, height, child);
        RECT place = element->place;
        // A null target means the screen, and the RECT is passed as its two corner points. The
        // mapping works on a local copy, so the stored place stays in client pixels for
        // accHitTest.
        MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&place), 2);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    // Painted elements offer no way onward from themselves; a client reaches them by their child
    // ids.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!Painted(start)) return system_->accNavigate(direction, start, end);
        end->vt = VT_EMPTY;
        return S_FALSE;
    }
    // The painted elements are tried before the system object, which knows nothing of them and
    // would name the list for a point on a timeline bar. The first match wins, and PtInRect leaves
    // out the right and bottom edges.
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        POINT point{x, y};
        ScreenToClient(window_, &point);
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (!PtInRect(&elements_[i].place, point)) continue;
            child->vt = VT_I4;
            // The reverse of Painted: with 10 child windows, element 2 gets id 13, and 13 - 10 - 1
            // is 2 again.
            child->lVal = static_cast<long>(children_.size() + 1 + i);
            return S_OK;
        }
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!Painted(child)) return system_->accDoDefaultAction(child);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // Private, so that the object can end only through Release.
    ~ClientObject() { system_->Release(); }

    // Ids count from 1, so id 1 is children_[0]. Id 0, which means the window itself, gives null
    // and so goes on to the system object.
    HWND ChildWindow(const VARIANT& child) const {
        if (child.vt != VT_I4 || child.lVal < 1 ||
            child.lVal > static_cast<long>(children_.size())) {
            return nullptr;
        }
        return children_[static_cast<std::size_t>(child.lVal - 1)];
    }

    // The painted element a child id names, or null for the system's ids.
    const AccessibleElement* Painted(const VARIANT& child) const {
        if (child.vt != VT_I4) return nullptr;
        // With 10 child windows id 11 gives index 0, while id 10 gives -1 and so null. The pointer
        // returned stays valid as long as this object, as elements_ is not changed after
        // construction.
        const long index = child.lVal - static_cast<long>(children_.size()) - 1;
        if (index < 0 || index >= static_cast<long>(elements_.size())) return nullptr;
        return &elements_[static_cast<std::size_t>(index)];
    }

    HWND window_;
    IAccessible* system_;
    std::vector<HWND> children_;
    std::vector<AccessibleElement> elements_;
    // Starts at one for the creator, who must call Release once.
    ULONG references_ = 1;
};

}  // namespace

// If the system object cannot be made, the default answer is given, so the window still has its
// standard object.
LRESULT AnswerGetObject(const MainWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object id arrives as a 32-bit value in the wider parameter.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) {
        return DefWindowProcW(window.handle, message, wParam, lParam);
    }
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(window.handle, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&system)))) {
        return DefWindowProcW(window.handle, message, wParam, lParam);
    }
    auto* client = new ClientObject(window, system);
    // The result is what the window procedure must return for the message; wParam is passed on as
    // it came because the packing for the asking process depends on it.
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, client);
    client->Release();  // the result holds its own reference
    return result;
}
