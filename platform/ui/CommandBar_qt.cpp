// Command bars from menu and toolbar resources.

#include "platform/ui/CommandBar.h"
#include "platform/ui/CommandBarWidget_qt.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/Resources.h"

#include <QKeySequence>
#include <QPixmap>
#include <QTimer>

#include <set>

namespace {

// The gap kept at the bar's left, top and bottom, and the colour used for both the bar and its
// buttons.
const int kMargin = 2;
const QColor kBarColor(0xD8, 0xD8, 0xD8);

// Commands from menus and toolbars arrive after the menu has closed and the tap has ended, as
// a posted command does on the handheld.
void PostCommand(DialogState& state, int id)
{
    // The zero-delay timer has the client as its context, so it is dropped if the client is
    // destroyed; the command is also skipped once the dialog has stopped running.
    QPointer<QWidget> client = state.client.data();
    DialogState* target = &state;
    QTimer::singleShot(0, client.data(), [client, target, id] {
        if (client && target->running)
            target->DispatchCommand(id);
    });
}

// A label of a menu or tool tip: the text before a tab, and the shortcut key after it.
struct LabelAndKey {
    QString text;
    QKeySequence key;
};

// "&Open\tCtrl+O" gives the text "&Open" and the key Ctrl+O, read in portable form; a label
// without a tab gives the whole label and an empty key.
LabelAndKey SplitLabel(const QString& label)
{
    const qsizetype tab = label.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return {label, QKeySequence()};
    return {label.left(tab), QKeySequence(label.mid(tab + 1), QKeySequence::PortableText)};
}

// The tip of a toolbar button: its command's name and, when it has one, its key.
QString ToolTipOf(const LabelAndKey& label)
{
    // Without the mnemonic marks; "&&" stays one ampersand.
    QString name = label.text;
    // QChar(1) holds the escaped ampersands while the mnemonic marks are removed: "Save && E&xit"
    // becomes "Save & Exit".
    name.replace(QStringLiteral("&&"), QString(QChar(1)));
    name.remove(QLatin1Char('&'));
    name.replace(QChar(1), QLatin1Char('&'));
    if (label.key.isEmpty())
        return name;
    // For example, "Open (Ctrl+O)", with the key written in the platform's native form.
    return QStringLiteral("%1 (%2)").arg(name, label.key.toString(QKeySequence::NativeText));
}

// Keeps a toolbar button from taking a key already bound to a menu action on the same bar, where
// two shortcuts with one key would be ambiguous in Qt.
bool BarHasKey(const CommandBarWidget& bar, const QKeySequence& key)
{
    for (const auto& [id, action] : bar.actions)
        if (action->shortcut() == key)
            return true;
    return false;
}

// Builds the entries of one popup from index i up to its PopupEnd; returns the index after it.
std::size_t BuildPopup(std::span<const MenuEntry> entries, std::size_t i, QMenu* menu,
                       CommandBarWidget& bar, DialogState& state)
{
    // PopupBegin recurses and continues after the submenu's PopupEnd. Returns the index after this
    // popup's PopupEnd, or entries.size() when the list ends first.
    while (i < entries.size()) {
        const MenuEntry& entry = entries[i++];
        switch (entry.kind) {
        case MenuEntryKind::PopupEnd:
            return i;
        case MenuEntryKind::Separator:
            menu->addSeparator();
            break;
        case MenuEntryKind::Command: {
            const LabelAndKey label = SplitLabel(ToQString(entry.text));
            QAction* action = menu->addAction(label.text);
            int id = entry.id;
            action->setData(id);
            // Only actions that have a key are added to the bar itself.
            if (!label.key.isEmpty()) {
                action->setShortcut(label.key);
                action->setShortcutVisibleInContextMenu(true);
                // A shortcut works while one of its action's widgets is shown: the bar, which
                // is shown exactly while it is in front on the screen in front.
                bar.addAction(action);
            }
            QObject::connect(action, &QAction::triggered, menu, [&state, id] { PostCommand(state, id); });
            // actions allows several entries for one id (Enable uses equal_range), so a command
            // that appears in several menus is enabled or disabled everywhere at once.
            bar.actions.emplace(id, action);
            break;
        }
        case MenuEntryKind::PopupBegin: {
            QMenu* sub = menu->addMenu(ToQString(entry.text));
            i = BuildPopup(entries, i, sub, bar, state);
            break;
        }
        }
    }
    return i;
}

// Null when the bar has no widget or its widget is not a CommandBarWidget.
CommandBarWidget* BarWidget(const CCommandBar& bar)
{
    return dynamic_cast<CommandBarWidget*>(bar.GetHandle().widget.data());
}

} // namespace

CommandBarWidget::CommandBarWidget(DialogState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBarColor);
    p.setColor(QPalette::Button, kBarColor);
    setPalette(p);
    // Buttons are placed left to right, starting one margin in.
    m_nextX = kMargin;
}

QToolButton* CommandBarWidget::AddMenuButton(const QString& label, QMenu* menu)
{
    auto* button = new QToolButton(this);
    button->setText(label);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    // Menu buttons show their label only, like the handheld's menu bar.
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    QSize hint = button->sizeHint();
    // A menu button fills the bar's height minus both margins and advances the next position by
    // its natural width.
    button->setGeometry(m_nextX, kMargin, hint.width(), CCommandBar::BarHeight - 2 * kMargin);
    m_nextX += hint.width();
    // Command states are refreshed just before a menu opens, so its entries show the current
    // enabling.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] {
        if (m_state.running)
            RefreshCommandStates(m_state.owner);
    });
    m_menuButtons.push_back(button);
    return button;
}

QToolButton* CommandBarWidget::AddToolButton(int commandId, const QImage& image, QSize buttonSize)
{
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setIconSize(image.size());
    button->setAutoRaise(true);
    // Centred vertically: a 20-pixel button in a bar 28 high sits at y 4.
    button->setGeometry(m_nextX, (CCommandBar::BarHeight - buttonSize.height()) / 2, buttonSize.width(),
                        buttonSize.height());
    button->setProperty("commandId", commandId);
    m_nextX += buttonSize.width();
    DialogState* state = &m_state;
    QObject::connect(button, &QToolButton::clicked, this, [state, commandId] { PostCommand(*state, commandId); });
    // One button per id is kept here; a later button with the same id takes over the entry.
    buttons[commandId] = button;
    return button;
}

// A separator is a 6-pixel gap only.
void CommandBarWidget::AddSeparator() { m_nextX += 6; }

// Ids from both menus and buttons, without duplicates and in ascending order.
std::vector<int> CommandBarWidget::CommandIds() const
{
    std::set<int> ids;
    for (const auto& [id, action] : actions)
        ids.insert(id);
    for (const auto& [id, button] : buttons)
        ids.insert(id);
    return std::vector<int>(ids.begin(), ids.end());
}

void CommandBarWidget::Enable(int commandId, bool enable)
{
    auto button = buttons.find(commandId);
    if (button != buttons.end())
        button->second->setEnabled(enable);
    auto range = actions.equal_range(commandId);
    for (auto it = range.first; it != range.second; ++it)
        it->second->setEnabled(enable);
}

// 1 for enabled, 0 for disabled and -1 for unknown; the button is consulted before the first
// matching action.
int CommandBarWidget::State(int commandId) const
{
    auto button = buttons.find(commandId);
    if (button != buttons.end())
        return button->second->isEnabled() ? 1 : 0;
    if (QAction* action = FindAction(commandId))
        return action->isEnabled() ? 1 : 0;
    return -1;
}

QAction* CommandBarWidget::FindAction(int commandId) const
{
    auto found = actions.find(commandId);
    return found == actions.end() ? nullptr : found->second;
}

QToolButton* CommandBarWidget::FindButton(int commandId) const
{
    auto found = buttons.find(commandId);
    return found == buttons.end() ? nullptr : found->second;
}

// Fails unless the dialog is running and has a frame. An existing bar widget is first removed from
// the dialog's bars and deleted; the new bar becomes the front bar before layout.
bool CCommandBar::Create(CDialog& parent)
{
    DialogState& state = parent.GetState();
    if (!state.running || !state.frame)
        return false;
    if (CommandBarWidget* old = BarWidget(*this)) {
        state.RemoveBar(this);
        delete old;
    }
    auto* widget = new CommandBarWidget(state, state.frame.data());
    AttachWindow(*this, widget);
    state.bars.push_back(this);
    state.frontBar = this;
    state.Layout();
    widget->show();
    widget->raise();
    return true;
}

// Only top-level popups become drop-down buttons; each is built up to its PopupEnd.
bool CCommandBar::InsertMenuBar(int menuId)
{
    CommandBarWidget* widget = BarWidget(*this);
    const MenuTemplate* menu = FindMenu(menuId);
    if (!widget || !menu)
        return false;
    DialogState* state = &widget->Owner();
    std::span<const MenuEntry> entries = menu->entries;
    std::size_t i = 0;
    while (i < entries.size()) {
        const MenuEntry& entry = entries[i++];
        if (entry.kind != MenuEntryKind::PopupBegin)
            continue; // a top-level command or separator has no place on a bar of drop-downs
        auto* popup = new QMenu(widget);
        i = BuildPopup(entries, i, popup, *widget, *state);
        widget->AddMenuButton(ToQString(entry.text), popup);
    }
    return true;
}

bool CCommandBar::AddToolbar(int toolbarId, Size buttonSize, Size imageSize)
{
    CommandBarWidget* widget = BarWidget(*this);
    const ToolbarTemplate* toolbar = FindToolbar(toolbarId);
    if (!widget || !toolbar)
        return false;
    QImage strip = LoadBitmapImage(toolbar->bitmapId);
    if (strip.isNull())
        return false;
    // Counts buttons, not commands: separators advance neither the strip nor the tips, so for
    // commands {10, 0, 11}, command 11 gets image 1 and tip 1.
    int image = 0;
    for (int id : toolbar->commands) {
        if (id == 0) {
            widget->AddSeparator();
            continue;
        }
        QImage part = strip.copy(image * imageSize.cx, 0, imageSize.cx, imageSize.cy);
        QToolButton* button = widget->AddToolButton(id, part, QSize(buttonSize.cx, buttonSize.cy));
        // Sharp at every zoom: the button's picture drawn from the strip's vector source.
        if (HasBitmapVector(toolbar->bitmapId))
            button->setIcon(LoadBitmapPartIcon(toolbar->bitmapId,
                                               QRect(image * imageSize.cx, 0, imageSize.cx, imageSize.cy)));
        if (static_cast<std::size_t>(image) < toolbar->toolTips.size() && toolbar->toolTips[image]) {
            const LabelAndKey label = SplitLabel(ToQString(toolbar->toolTips[image]));
            const QString tip = ToolTipOf(label);
            button->setToolTip(tip);
            // The accessible name is the command's name without the key.
            button->setAccessibleName(ToolTipOf({label.text, QKeySequence()}));
            if (!label.key.isEmpty() && !BarHasKey(*widget, label.key))
                button->setShortcut(label.key);
        }
        ++image;
        button->show();
    }
    return true;
}

// Layout decides which bar is shown, so it follows the front-bar change.
void CCommandBar::BringToFront()
{
    CommandBarWidget* widget = BarWidget(*this);
    if (!widget)
        return;
    DialogState& state = widget->Owner();
    state.frontBar = this;
    state.Layout();
}

bool CCommandBar::IsInFront() const
{
    CommandBarWidget* widget = BarWidget(*this);
    return widget && widget->Owner().frontBar == this;
}

void CCommandBar::EnableCommand(int commandId, bool enable)
{
    if (CommandBarWidget* widget = BarWidget(*this))
        widget->Enable(commandId, enable);
}

bool CCommandBar::IsCommandEnabled(int commandId) const
{
    CommandBarWidget* widget = BarWidget(*this);
    return widget && widget->State(commandId) == 1;
}

bool CCommandBar::HasCommand(int commandId) const
{
    CommandBarWidget* widget = BarWidget(*this);
    return widget && widget->State(commandId) != -1;
}

// Zero for a bar that is not valid.
int CCommandBar::GetHeight() const { return IsValid() ? BarHeight : 0; }

void RefreshCommandStates(CDialog& dialog)
{
    DialogState& state = dialog.GetState();
    for (CCommandBar* bar : state.bars) {
        CommandBarWidget* widget = BarWidget(*bar);
        if (!widget)
            continue;
        // A command's state changes only when OnQueryCommandEnabled returns true; otherwise it
        // stays as it is.
        for (int id : widget->CommandIds()) {
            bool enabled = true;
            if (dialog.OnQueryCommandEnabled(id, enabled))
                widget->Enable(id, enabled);
        }
    }
}
