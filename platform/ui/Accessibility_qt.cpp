// Accessibility of the framework's statics through Qt's accessibility (AT-SPI on Linux): custom
// controls tell their role, name, text and action; pictures with parts tell each part as a
// button.

#include "platform/ui/Accessibility.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Keyboard_qt.h"
#include "platform/ui/Platform_qt.h"
#include "platform/ui/Widgets_qt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <map>
#include <memory>

namespace {

// One picture's entry, made by SetAccessibleParts: the parts with rectangles already shifted into
// the widget's own coordinates, the press callback, and the index of the focused part (-1 for
// none), which a later SetAccessibleParts call keeps.
struct PartsEntry {
    std::vector<AccessiblePart> parts;
    std::function<void(int)> press;
    int focused = -1;
};

// A single map from widget to its parts, built on first use and shared by the part interfaces, the
// static interfaces, the tip filter and the public functions; SetAccessibleParts erases a widget's
// entry when the widget is destroyed.
std::map<QWidget*, PartsEntry>& Parts()
{
    static std::map<QWidget*, PartsEntry> parts;
    return parts;
}

// Null when the widget has no parts. The pointer refers into the map, so it should be used at once
// rather than kept across calls that replace or erase the entry.
const PartsEntry* PartsOf(QWidget* widget)
{
    auto found = Parts().find(widget);
    return found == Parts().end() ? nullptr : &found->second;
}

// Graphic and any unlisted value both end as Qt's Graphic role.
QAccessible::Role ToQtRole(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::StaticText: return QAccessible::StaticText;
    case AccessibleRole::Button: return QAccessible::Button;
    case AccessibleRole::Graphic: break;
    }
    return QAccessible::Graphic;
}

// One part of a picture, told as a button. It keeps only its widget and index, and reads the
// part's name and rectangle when asked, so a new layout's rectangles are what it reports.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // m_widget is a QPointer, so it turns null when the widget is destroyed, and every method then
    // answers as if there were no part.
    PartAccessible(QWidget* widget, int index) : m_widget(widget), m_index(index) {}

    // Valid only while the widget lives and the index is still within its current parts, so a
    // shorter list from a later SetAccessibleParts makes higher-index parts invalid.
    bool isValid() const override { return m_widget && Part() != nullptr; }
    // A part has no QObject of its own; Qt knows it by the id it was registered under in
    // StaticAccessible::child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_widget ? m_widget->window()->windowHandle() : nullptr; }
    // The picture's interface, which StaticFactory makes a StaticAccessible when the widget is a
    // StaticWidget.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_widget.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // The part's name serves as both its name and its description; every other kind of text is
    // empty.
    QString text(QAccessible::Text t) const override
    {
        const AccessiblePart* part = Part();
        if (part && t == QAccessible::Description)
            return ToQString(part->name);
        return part && t == QAccessible::Name ? ToQString(part->name) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The part's rectangle moved to screen coordinates by its top-left corner, with its size
    // unchanged: a part at (10,20) sized 40x30 in a widget whose origin is at screen (100,200)
    // reports (110,220) sized 40x30.
    QRect rect() const override
    {
        const AccessiblePart* part = Part();
        if (!part || !m_widget)
            return QRect();
        return QRect(m_widget->mapToGlobal(ToQRect(part->rect).topLeft()), ToQRect(part->rect).size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    // Visibility and enabling follow the widget. The part is focused only when it is the entry's
    // focused index and the widget itself has keyboard focus.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_widget || !m_widget->isVisible();
        state.disabled = !m_widget || !m_widget->isEnabled();
        const PartsEntry* entry = m_widget ? PartsOf(m_widget.data()) : nullptr;
        state.focusable = m_widget && m_widget->focusPolicy() != Qt::NoFocus;
        state.focused = entry && entry->focused == m_index && m_widget->hasFocus();
        return state;
    }
    // Only the action interface is offered, for the single press action.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Calls the picture's press callback with this part's index, but only for the press action,
    // only when a callback was given and only while the widget is enabled.
    void doAction(const QString& name) override
    {
        const PartsEntry* entry = m_widget ? PartsOf(m_widget.data()) : nullptr;
        if (name == pressAction() && entry && entry->press && m_widget->isEnabled())
            entry->press(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Looks the part up on every call, so a renamed or moved part is reported as it stands now;
    // null when the index is out of range.
    const AccessiblePart* Part() const
    {
        const PartsEntry* entry = m_widget ? PartsOf(m_widget.data()) : nullptr;
        if (!entry || m_index < 0 || m_index >= static_cast<int>(entry->parts.size()))
            return nullptr;
        return &entry->parts[static_cast<std::size_t>(m_index)];
    }

    QPointer<QWidget> m_widget;
    int m_index;
};

// A static of a template: a custom control speaks for itself, a picture with parts has them as
// children, and a plain static or picture is told as Qt tells a label.
class StaticAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Made by StaticFactory for every StaticWidget. The role handed to the base is only a default,
    // since role() decides the role on each call.
    explicit StaticAccessible(StaticWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}
    // The part interfaces were registered with QAccessible in child(), and they are deleted here
    // together with this interface.
    ~StaticAccessible() override
    {
        for (QAccessible::Id id : m_children)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The custom control's role comes first, then Grouping for a picture with parts; otherwise a
    // label showing a pixmap is a graphic and any other label is static text.
    QAccessible::Role role() const override
    {
        if (CCustomControl* custom = Custom())
            return ToQtRole(custom->GetAccessibleRole());
        if (PartsOf(widget()))
            return QAccessible::Grouping;
        return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    // Name: an explicit accessible name (from SetAccessibleName or NameControlsByLabels) comes
    // first, then the custom control's name, then the label's text. Value: the custom control's
    // text. All other kinds come from the base.
    QString text(QAccessible::Text t) const override
    {
        CCustomControl* custom = Custom();
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (custom)
                return ToQString(custom->GetAccessibleName());
            return Label()->text();
        }
        if (t == QAccessible::Value && custom)
            return ToQString(custom->GetAccessibleText());
        return QAccessibleWidget::text(t);
    }

    int childCount() const override
    {
        const PartsEntry* entry = PartsOf(widget());
        return entry ? static_cast<int>(entry->parts.size()) : 0;
    }
    // Builds part interfaces lazily, in index order, up to the requested one, and registers each
    // with QAccessible so that it gets an id; the ids are kept, so the same index always returns
    // the same interface. For example, a first child(2) creates parts 0, 1 and 2. The const_cast
    // is needed because Qt's child() is const while this cache grows.
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto& children = const_cast<StaticAccessible*>(this)->m_children;
        while (static_cast<int>(children.size()) <= index) {
            auto* part = new PartAccessible(widget(), static_cast<int>(children.size()));
            children.push_back(QAccessible::registerAccessibleInterface(part));
        }
        return QAccessible::accessibleInterface(children[static_cast<std::size_t>(index)]);
    }
    // Compares pointers against child(i), which creates any part interfaces that do not exist yet.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    // The focused part counts only while the picture has keyboard focus; otherwise the base
    // answers.
    QAccessibleInterface* focusChild() const override
    {
        const PartsEntry* entry = PartsOf(widget());
        if (entry && entry->focused >= 0 && widget()->hasFocus())
            return child(entry->focused);
        return QAccessibleWidget::focusChild();
    }
    // x and y are screen coordinates, like the parts' rect(). Where rectangles overlap, the part
    // with the lower index wins.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (part && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }

    // The text interface is offered only for custom controls, whose text it exposes.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && Custom())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Actions: the custom control's own ("speak", "press"), besides the focus.
    QStringList actionNames() const override
    {
        // The custom control's action, if it has a non-empty name, is placed before the base's
        // actions.
        QStringList names = QAccessibleWidget::actionNames();
        if (CCustomControl* custom = Custom()) {
            const QString action = ToQString(custom->GetAccessibleAction());
            if (!action.isEmpty())
                names.prepend(action);
        }
        return names;
    }
    // A custom action runs only while the widget is enabled, but the method returns either way, so
    // the base never receives that name; any other name goes to the base.
    void doAction(const QString& name) override
    {
        CCustomControl* custom = Custom();
        if (custom && !name.isEmpty() && name == ToQString(custom->GetAccessibleAction())) {
            if (widget()->isEnabled())
                custom->DoAccessibleAction();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QString localizedActionName(const QString& name) const override { return name; }

    // The text of a custom control, read only, without selection or caret.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Out-of-range offsets give an empty string, and an end offset past the text is cut off by
    // mid: with "abc", text(1,10) gives "bc".
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = Text();
        if (startOffset < 0 || endOffset < startOffset || startOffset > all.size())
            return QString();
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One attribute run over the whole text, with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    // The cast holds because StaticFactory creates this interface only for StaticWidget objects.
    StaticWidget* Label() const { return static_cast<StaticWidget*>(widget()); }
    CCustomControl* Custom() const { return Label()->GetCustomControl(); }
    QString Text() const
    {
        CCustomControl* custom = Custom();
        return custom ? ToQString(custom->GetAccessibleText()) : QString();
    }

    // Registered ids of the part interfaces, indexed by part.
    std::vector<QAccessible::Id> m_children;
};

// The tip of a picture with parts: the name of the part under the pointer. A picture lets the
// pointer through to its parent (taps reach the dialog), so the parent gets the tip requests
// and hands those over the picture to it.
class PartTips : public QObject {
protected:
    // Installed on the parent of each picture with parts. Only tip requests are handled. The first
    // visible picture in that parent whose geometry holds the pointer either shows the name of the
    // part under the pointer or, when no part is under it, hides any tip and consumes the request
    // so that the parent shows none. When no picture is under the pointer, the event goes on to
    // the parent.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* parent = static_cast<QWidget*>(watched);
        auto* help = static_cast<QHelpEvent*>(event);
        for (const auto& [widget, entry] : Parts()) {
            if (widget->parentWidget() != parent || !widget->isVisible() || !widget->geometry().contains(help->pos()))
                continue;
            // help->pos() is in the parent's coordinates, the same ones as the picture's geometry,
            // and the part rectangles are in the picture's own coordinates.
            const QPoint pos = widget->mapFrom(parent, help->pos());
            for (const AccessiblePart& part : entry.parts) {
                const QRect rect = ToQRect(part.rect);
                if (rect.contains(pos)) {
                    // The rectangle passed is the part's, so Qt hides the tip once the pointer
                    // leaves that part.
                    QToolTip::showText(help->globalPos(), ToQString(part.name), widget, rect);
                    return true;
                }
            }
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        return false;
    }
};

// Returns null for anything that is not a StaticWidget, so Qt goes on to its other factories.
QAccessibleInterface* StaticFactory(const QString&, QObject* object)
{
    if (auto* label = dynamic_cast<StaticWidget*>(object))
        return new StaticAccessible(label);
    return nullptr;
}

} // namespace

// The flag prevents the factory from being installed a second time when this is called again.
void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(StaticFactory);
}

// Each edit, list box or combo box whose immediate predecessor in the template is a static with
// text is named by that text. Ampersands are removed and trailing colons and spaces are trimmed,
// so "&Name: " becomes "Name". A name already set is kept.
void NameControlsByLabels(DialogState& state)
{
    // With no template there is nothing to pair, so no names are set.
    if (!state.dialogTemplate)
        return;
    const ControlTemplate* previous = nullptr;
    for (const ControlTemplate& control : state.dialogTemplate->controls) {
        const bool labelled = control.kind == ControlKind::Edit || control.kind == ControlKind::ListBox ||
                              control.kind == ControlKind::ComboBox;
        if (labelled && previous && previous->kind == ControlKind::Static && previous->text) {
            CWindow* window = state.owner.GetDlgItem(control.id);
            QWidget* widget = window ? window->GetHandle().widget.data() : nullptr;
            QString label = ToQString(previous->text);
            label.remove(QLatin1Char('&'));
            while (label.endsWith(QLatin1Char(':')) || label.endsWith(QLatin1Char(' ')))
                label.chop(1);
            if (widget && widget->accessibleName().isEmpty())
                widget->setAccessibleName(label);
            // Screen readers on Linux take a combo box's label from this relation; its name
            // there is the entry shown.
            CWindow* labelWindow = state.owner.GetDlgItem(previous->id);
            auto* labelWidget = labelWindow ? qobject_cast<QLabel*>(labelWindow->GetHandle().widget.data()) : nullptr;
            // The buddy is set only when the static has its own id rather than IDC_STATIC.
            if (widget && labelWidget && previous->id != IDC_STATIC)
                labelWidget->setBuddy(widget);
        }
        // Set for every control, so a label names only the control directly after it.
        previous = &control;
    }
}

void SetAccessibleName(CWindow& window, const String& name)
{
    if (QWidget* widget = window.GetHandle().widget.data())
        widget->setAccessibleName(ToQString(name));
}

// The tip is replaced only when its text differs.
void SetToolTip(CWindow& window, const String& tip)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget)
        return;
    const QString text = ToQString(tip);
    if (widget->toolTip() != text)
        widget->setToolTip(text);
}

// On the first call for a widget, its entry is arranged to be erased when the widget is destroyed,
// and one shared PartTips filter, owned by the application object, is installed on the widget's
// current parent. Later calls only replace the parts and callback.
void SetAccessibleParts(CWindow& window, std::vector<AccessiblePart> parts, std::function<void(int)> press)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget)
        return;
    InstallAccessibility();
    auto& all = Parts();
    if (!all.count(widget)) {
        // The captured pointer serves only as the map key; it is not dereferenced after
        // destruction.
        QObject::connect(widget, &QObject::destroyed, [widget] { Parts().erase(widget); });
        static PartTips* tips = nullptr;
        if (!tips) {
            tips = new PartTips();
            tips->setParent(qApp);
        }
        if (QWidget* parent = widget->parentWidget())
            parent->installEventFilter(tips);
    }
    // Rectangles of the window's client pixels become the widget's (inside a frame, if any).
    const QPoint client = window.GetHandle().ClientArea().topLeft();
    for (AccessiblePart& part : parts)
        part.rect.Offset(client.x(), client.y());
    // The focused index is carried over; if the new list is shorter, it may point past the end,
    // and child() then returns null.
    const int focused = all.count(widget) ? all[widget].focused : -1;
    all[widget] = PartsEntry{std::move(parts), std::move(press), focused};
    NotifyAccessibleChange(window);
}

// Does nothing for a widget without parts or for an unchanged index. The new index is always
// stored, but the change is announced only when assistive technology is active, the picture has
// focus and the index is not -1, so clearing the focus announces nothing.
void SetAccessibleFocusPart(CWindow& window, int index)
{
    QWidget* widget = window.GetHandle().widget.data();
    auto found = widget ? Parts().find(widget) : Parts().end();
    if (found == Parts().end() || found->second.focused == index)
        return;
    found->second.focused = index;
    if (!QAccessible::isActive() || !widget->hasFocus() || index < 0)
        return;
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(widget);
    if (QAccessibleInterface* part = picture ? picture->child(index) : nullptr) {
        QAccessibleEvent focus(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// Sends both a name change and a value change, with an empty value, and only while assistive
// technology is active.
void NotifyAccessibleChange(CWindow& window)
{
    QWidget* widget = window.GetHandle().widget.data();
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent nameChanged(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    QAccessibleValueChangeEvent valueChanged(widget, QVariant());
    QAccessible::updateAccessibility(&valueChanged);
}
