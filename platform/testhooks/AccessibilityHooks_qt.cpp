// Test hooks that read what assistive technology reads, through Qt's accessibility interface
// (the interface the AT-SPI bridge serves to screen readers). Read only.

#include "platform/testhooks/TestHooks.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Platform_qt.h"

#include <QAccessible>
#include <QWidget>

namespace TestHooks {
namespace {

// Only the roles the hooks compare against get a name; any other role reads as "role " followed by
// its numeric value, so a check against an unlisted role still sees which one it met.
String RoleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return u"button";
    case QAccessible::CheckBox: return u"check box";
    case QAccessible::ComboBox: return u"combo box";
    case QAccessible::EditableText: return u"text";
    case QAccessible::Graphic: return u"graphic";
    case QAccessible::Grouping: return u"grouping";
    case QAccessible::List: return u"list";
    case QAccessible::ListItem: return u"list item";
    case QAccessible::StaticText: return u"static text";
    case QAccessible::Window: return u"window";
    case QAccessible::Client: return u"client";
    case QAccessible::ToolBar: return u"tool bar";
    case QAccessible::ButtonMenu: return u"menu button";
    case QAccessible::PageTab: return u"page tab";
    case QAccessible::Document: return u"document";
    case QAccessible::ScrollBar: return u"scroll bar";
    default: return String(u"role ") + String::ValueOf(static_cast<int>(role));
    }
}

AccessibleInfo Describe(QAccessibleInterface* iface)
{
    // A null or invalid interface gives this default: found false and every text empty, the same
    // value the callers return when the control itself is absent.
    AccessibleInfo info;
    if (!iface || !iface->isValid())
        return info;
    info.found = true;
    info.name = FromQString(iface->text(QAccessible::Name));
    info.role = RoleName(iface->role());
    info.value = FromQString(iface->text(QAccessible::Value));
    info.description = FromQString(iface->text(QAccessible::Description));
    const auto labels = iface->relations(QAccessible::Label);
    // Only the first labelling relation is read; a relation whose interface is null leaves label
    // empty.
    if (!labels.isEmpty() && labels.front().first)
        info.label = FromQString(labels.front().first->text(QAccessible::Name));
    // The range 0 to characterCount takes the whole text, not only what is visible or selected.
    if (QAccessibleTextInterface* text = iface->textInterface())
        info.text = FromQString(text->text(0, text->characterCount()));
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        for (const QString& name : actions->actionNames())
            info.actions.push_back(FromQString(name));
    info.focusable = iface->state().focusable;
    info.focused = iface->state().focused;
    return info;
}

QWidget* ControlWidgetOf(int controlId)
{
    CDialog* front = FrontDialog();
    CWindow* control = front ? front->GetDlgItem(controlId) : nullptr;
    // Null when no dialog is in front, the dialog has no control with that id, or the control's
    // handle holds no widget.
    return control ? control->GetHandle().widget.data() : nullptr;
}

// Accessibility reads in the user-interface thread, where the widgets live.
template <class F>
auto OnUiThread(F work) -> decltype(work())
{
    // The result starts default-constructed and is filled inside the job; RunOnUiThread waits for
    // the work to finish, so capturing result by reference stays valid, and the result type must
    // be default-constructible.
    decltype(work()) result{};
    RunOnUiThread([&] { result = work(); });
    return result;
}

} // namespace

AccessibleInfo GetAccessible(int controlId)
{
    return OnUiThread([controlId] {
        QWidget* widget = ControlWidgetOf(controlId);
        return widget ? Describe(QAccessible::queryAccessibleInterface(widget)) : AccessibleInfo{};
    });
}

std::vector<AccessibleInfo> GetAccessibleChildren(int controlId)
{
    return OnUiThread([controlId] {
        std::vector<AccessibleInfo> children;
        QWidget* widget = ControlWidgetOf(controlId);
        QAccessibleInterface* iface = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        if (!iface)
            return children;
        // Only one level is read; a null or invalid child still adds an entry (found false), so
        // entry i always matches child i.
        for (int i = 0; i < iface->childCount(); ++i)
            children.push_back(Describe(iface->child(i)));
        return children;
    });
}

AccessibleInfo GetScreenAccessible()
{
    return OnUiThread([] {
        QWidget* screen = GetScreenWidget();
        return screen ? Describe(QAccessible::queryAccessibleInterface(screen)) : AccessibleInfo{};
    });
}

std::vector<std::pair<int, AccessibleInfo>> GetDialogAccessibles()
{
    return OnUiThread([] {
        std::vector<std::pair<int, AccessibleInfo>> all;
        CDialog* front = FrontDialog();
        // Without a front dialog or a frame the list is empty rather than an error.
        QWidget* frame = front ? front->GetState().frame.data() : nullptr;
        if (!frame)
            return all;
        // Walks the accessible tree from the dialog's frame, as a screen reader would, and
        // names each widget by its control id.
        std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(frame)};
        // Depth-first walk over a stack; children are pushed last-first (see the loop below), so
        // the first child is popped next and entries come out in the tree's own order.
        while (!pending.empty()) {
            QAccessibleInterface* iface = pending.back();
            pending.pop_back();
            if (!iface || !iface->isValid())
                continue;
            QObject* object = iface->object();
            auto* widget = qobject_cast<QWidget*>(object);
            // The frame itself is never reported, but its children are still walked.
            if (widget && widget != frame) {
                // A hidden widget is dropped together with everything below it, as a screen reader
                // would not reach it.
                if (!widget->isVisible())
                    continue;
                const QVariant id = widget->property("controlId");
                const bool control = id.isValid();
                // A widget with no controlId property is kept only when it can take focus, and is
                // reported with id 0.
                if (control || widget->focusPolicy() != Qt::NoFocus)
                    all.emplace_back(id.isValid() ? id.toInt() : 0, Describe(iface));
                if (control)
                    continue; // a control's own parts are read with GetAccessibleChildren
            }
            for (int i = iface->childCount() - 1; i >= 0; --i)
                pending.push_back(iface->child(i));
        }
        return all;
    });
}

String GetControlToolTip(int controlId)
{
    return OnUiThread([controlId] {
        QWidget* widget = ControlWidgetOf(controlId);
        // An absent control gives an empty tip, indistinguishable from a control that has none.
        return widget ? FromQString(widget->toolTip()) : String();
    });
}

} // namespace TestHooks
