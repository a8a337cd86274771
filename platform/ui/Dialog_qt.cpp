// CDialog: templates turned into widgets, the modal loop, dispatch and data exchange.

#include "platform/ui/Dialog.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/DialogState_qt.h"
#include "platform/ui/HtmlViewer.h"
#include "platform/ui/Keyboard_qt.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Screen_qt.h"
#include "platform/ui/Widgets_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

QWidget* CreateHtmlViewerWidget(QWidget* parent); // HtmlViewer_qt.cpp

namespace {

// A check for installed programs, which carry no test hooks: when PHRASEBOOK_FIRST_SCREEN names an
// image file, the first dialog of the run (a program's main screen) is drawn into that file once
// its modal loop runs, "first screen: <template id> <title> (<width>x<height> of the screen)" goes to standard
// output, and the dialog ends with IDCANCEL as if the user had closed it. Unset, nothing happens.
void ReportFirstScreenWhenAsked(CDialog& dialog, DialogState& s, ScreenWindow* screen)
{
    // Only the first call in the process acts, so later dialogs, nested or not, never report, and
    // the variable is read at most once.
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    const QString path = qEnvironmentVariable("PHRASEBOOK_FIRST_SCREEN");
    if (path.isEmpty())
        return;
    // The template id and title are copied now because the timer fires after this function has
    // returned; the dialog is captured by reference, which the frame as timer context covers,
    // since DoModal deletes the frame before returning.
    const int templateId = s.dialogTemplate->id;
    const QString title = s.title;
    // The frame as context: the report is dropped if the dialog goes before the loop runs.
    QTimer::singleShot(0, s.frame.data(), [&dialog, templateId, title, screen, path] {
        // The picture is the window as shown (zoomed, at the device's resolution); the size
        // reported is the device screen's, in its own pixels.
        const QImage image = screen->grab().toImage();
        // A failed save is only noted at the end of the output line; the dialog still ends.
        const bool saved = image.save(path, "PNG");
        // Without a screen area the image's own size is reported instead.
        const QSize size = GetScreenArea() ? GetScreenArea()->size() : image.size();
        std::printf("first screen: %d %s (%dx%d)%s\n", templateId, title.toUtf8().constData(), size.width(),
                    size.height(), saved ? "" : " not saved");
        std::fflush(stdout);
        // This sets the result and quits the modal loop, so DoModal returns IDCANCEL.
        dialog.EndDialog(IDCANCEL);
    });
}

// Converts dialog units to pixels, rounding to nearest: 147 units at base 240 × 4 ÷ 147 over 4
// units gives 240.
int MulDivRound(int value, double base, int units)
{
    return static_cast<int>(std::lround(value * base / units));
}

// Builds the Qt widget for one template control as a child of the client area and wraps it in the
// matching CWindow kind; returns null only when an HTML viewer widget cannot be made, and DoModal
// then leaves that control out.
std::unique_ptr<CWindow> CreateControl(DialogState& state, const ControlTemplate& control)
{
    QWidget* parent = state.client.data();
    QRect rect = state.MapDialogRect(control.x, control.y, control.cx, control.cy);
    QString text = ToQString(control.text);
    int id = control.id;
    // The signal lambdas below hold this pointer; the state lives as long as the dialog, which
    // owns it.
    DialogState* owner = &state;
    QWidget* widget = nullptr;
    std::unique_ptr<CWindow> window;

    switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::Picture: {
        auto* label = new StaticWidget(parent);
        if (control.kind == ControlKind::Static) {
            label->setText(text);
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
        }
        // The centred style sets only the horizontal alignment; text is always top-aligned.
        Qt::Alignment align = (control.style & StyleCentered) ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(align | Qt::AlignTop);
        if (control.style & StyleSunken)
            label->SetSunken(true);
        // A bitmap resource is tried first and an icon of the same id second; bitmapId stays 0 for
        // an icon. A loaded picture replaces the template's size with the image's own.
        if (control.kind == ControlKind::Picture && control.imageId != 0) {
            QImage image = LoadBitmapImage(control.imageId);
            const int bitmapId = image.isNull() ? 0 : control.imageId;
            if (image.isNull())
                image = LoadIconImage(control.imageId);
            if (!image.isNull()) {
                label->SetPicture(image, bitmapId);
                rect.setSize(image.size());
            }
        }
        widget = label;
        window = std::make_unique<CStatic>();
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = new GroupBoxWidget(text, parent);
        // The group box ignores the mouse so taps reach the controls drawn inside it.
        group->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        widget = group;
        window = std::make_unique<CWindow>();
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault((control.style & StyleDefaultButton) != 0);
        // With auto-default off, focusing another button does not move the default away from the
        // one the template marked.
        button->setAutoDefault(false);
        // Clicks go through DispatchCommand, which drops them unless the dialog is running.
        QObject::connect(button, &QPushButton::clicked, button, [owner, id] { owner->DispatchCommand(id); });
        widget = button;
        window = std::make_unique<CButton>();
        break;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(text, parent);
        // A check box click is sent as a command with its id, just like a button press.
        QObject::connect(box, &QCheckBox::clicked, box, [owner, id] { owner->DispatchCommand(id); });
        widget = box;
        window = std::make_unique<CButton>();
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, parent);
        edit->setFrame((control.style & StyleBorder) != 0);
        widget = edit;
        window = std::make_unique<CEdit>();
        break;
    }
    case ControlKind::ListBox: {
        auto* list = new ListWidget(parent);
        // The template's scroll style decides the vertical bar; the horizontal bar is always
        // hidden, and SetHorizontalScrollAllowed decides whether the list may scroll sideways.
        list->setVerticalScrollBarPolicy((control.style & StyleVerticalScroll) ? Qt::ScrollBarAsNeeded
                                                                                : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->SetHorizontalScrollAllowed((control.style & StyleHorizontalScroll) != 0);
        list->onUserSelChange = [owner, id] { owner->DispatchSelChange(id); };
        widget = list;
        window = std::make_unique<CListBox>();
        break;
    }
    case ControlKind::ComboBox: {
        auto* combo = new ComboWidget(parent);
        combo->onUserSelChange = [owner, id] { owner->DispatchSelChange(id); };
        // The template height includes the dropped list, so the visible item count is that height
        // in font lines less one for the closed box: a height of 100 with 12-pixel lines gives 8 −
        // 1 = 7. The box then takes its closed natural height.
        int itemHeight = std::max(1, QFontMetrics(state.font).height());
        combo->setMaxVisibleItems(std::max(1, rect.height() / itemHeight - 1));
        rect.setHeight(combo->sizeHint().height());
        widget = combo;
        window = std::make_unique<CComboBox>();
        break;
    }
    case ControlKind::HtmlViewer: {
        widget = CreateHtmlViewerWidget(parent);
        if (!widget)
            return nullptr;
        window = std::make_unique<CHtmlViewer>();
        break;
    }
    }

    // GetDlgItem finds controls made at run time by this property.
    widget->setProperty("controlId", id);
    widget->setGeometry(rect);
    widget->setEnabled((control.style & StyleDisabled) == 0);
    widget->setVisible((control.style & StyleHidden) == 0);
    AttachWindow(*window, widget);
    return window;
}

} // namespace

// ---- DialogState

QRect DialogState::MapDialogRect(int x, int y, int cx, int cy) const
{
    // Each edge is converted on its own so that neighbouring controls share pixel edges: with
    // baseY 14.25, y 10 and cy 12 give top round(17.8) = 18, bottom round(39.2) = 39, height 21.
    int left = MulDivRound(x, baseX, 4);
    int top = MulDivRound(y, baseY, 8);
    int right = MulDivRound(x + cx, baseX, 4);
    int bottom = MulDivRound(y + cy, baseY, 8);
    return QRect(left, top, right - left, bottom - top);
}

void DialogState::Layout()
{
    QWidget* screen = GetScreenArea();
    // Before the frame exists or without a screen area, nothing is placed.
    if (!frame || !screen)
        return;
    int width = screen->width();
    int height = screen->height();
    frame->setGeometry(0, 0, width, height);
    // Every screen keeps the strip at the bottom for its command bars, shown or not.
    int clientHeight = std::max(0, height - CCommandBar::BarHeight);
    if (client)
        client->setGeometry(0, 0, width, clientHeight);
    // Every bar gets the same strip; only the front bar is shown and raised above the others.
    for (CCommandBar* bar : bars) {
        QWidget* widget = bar->GetHandle().widget.data();
        if (!widget)
            continue;
        widget->setGeometry(0, clientHeight, width, CCommandBar::BarHeight);
        widget->setVisible(bar == frontBar);
        if (bar == frontBar)
            widget->raise();
    }
    PlaceBackButton(*this);
}

int DialogState::BackCommand() const
{
    // A Cancel push button anywhere in the template selects IDCANCEL; with no template the result
    // is IDOK.
    if (dialogTemplate)
        for (const ControlTemplate& control : dialogTemplate->controls)
            if (control.id == IDCANCEL && control.kind == ControlKind::PushButton)
                return IDCANCEL;
    return IDOK;
}

void DialogState::DispatchCommand(int id)
{
    // Commands that arrive when the dialog is not running are dropped; after each handler the
    // command states are refreshed so the bars reflect what the handler changed.
    if (!running)
        return;
    owner.OnCommand(id);
    if (running)
        RefreshCommandStates(owner);
}

void DialogState::DispatchSelChange(int id)
{
    if (!running)
        return;
    owner.OnSelChange(id);
    if (running)
        RefreshCommandStates(owner);
}

// The dialog's own pen hook runs first, then the hooks of the client area's widgets, then the
// command states are refreshed; each later step is skipped once running is false.
void DialogState::DispatchPen(const QPoint& pos, bool down)
{
    if (!running)
        return;
    Point point{pos.x(), pos.y()};
    if (down)
        owner.OnPenDown(point);
    else
        owner.OnPenUp(point);
    if (running && client)
        RunPenHooks(client.data(), pos, down);
    if (running)
        RefreshCommandStates(owner);
}

void DialogState::RemoveBar(CCommandBar* bar)
{
    // Erase-remove drops every entry of this bar; when it was in front, the last remaining bar
    // becomes the front one, or none.
    bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
    if (frontBar == bar)
        frontBar = bars.empty() ? nullptr : bars.back();
}

QWidget* GetDialogClient(CDialog& dialog) { return dialog.GetState().client.data(); }

// ---- Data exchange

void DDX_Text(CDataExchange& dx, int controlId, String& value)
{
    // Without such a control the value is left unchanged in either direction; saving copies the
    // control's text into value, loading does the reverse.
    CWindow* control = dx.GetDialog().GetDlgItem(controlId);
    if (!control)
        return;
    if (dx.IsSaving())
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Check(CDataExchange& dx, int controlId, int& value)
{
    // Without such a control the value is left unchanged.
    auto* box = dx.GetDialog().GetControl<CButton>(controlId);
    if (!box)
        return;
    if (dx.IsSaving())
        value = box->GetCheck();
    else
        box->SetCheck(value);
}

// ---- CDialog

CDialog::CDialog(int templateId, CDialog* parent)
    : m_templateId(templateId), m_parent(parent), m_state(std::make_unique<DialogState>(*this))
{
}

CDialog::~CDialog()
{
    // A dialog destroyed while running only quits its loop with IDCANCEL.
    if (m_state->running)
        EndDialog(IDCANCEL);
}

// Returns −1 without showing anything when this dialog is already running or its template is
// unknown; otherwise runs until EndDialog and returns the result given to it.
int CDialog::DoModal()
{
    DialogState& s = *m_state;
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (s.running || !dialogTemplate)
        return -1;
    EnsurePlatform();
    InstallKeyboardHandling();
    ScreenWindow* screen = GetScreenWindow();
    // The control the user was on gets the focus back when this dialog closes.
    QPointer<QWidget> openerFocus = QApplication::focusWidget();

    s.dialogTemplate = dialogTemplate;
    s.running = true;
    s.initialised = false;
    s.ending = false;
    // IDCANCEL is the result unless EndDialog sets another.
    s.result = IDCANCEL;
    s.title = ToQString(dialogTemplate->title);
    QString face = ToQString(dialogTemplate->fontFace);
    s.font = DialogFont(face, dialogTemplate->fontPointSize);
    DialogBaseUnits(face, dialogTemplate->fontPointSize, s.baseX, s.baseY);

    s.frame = new QWidget(GetScreenArea());
    s.frame->setFont(s.font);
    s.frame->setAutoFillBackground(true);
    s.client = new DialogClientWidget(s, s.frame.data());
    AttachWindow(*this, s.client.data());
    // The first layout sizes the client area before the controls are created in it.
    s.Layout();
    // Controls are kept in template order, and GetDlgItem searches them in that order.
    for (const ControlTemplate& control : dialogTemplate->controls) {
        if (auto window = CreateControl(s, control))
            s.controls.emplace_back(control.id, std::move(window));
    }
    CreateBackButton(s);
    NameControlsByLabels(s);

    // The dialog is pushed before OnInitDialog, so the calls made during initialisation find it on
    // the screen's stack.
    screen->PushDialog(this);
    // Recorded before initialisation so that any size change during it or the layout below leads
    // to one OnSize call.
    s.lastClientSize = s.client->size();
    bool defaultFocus = OnInitDialog();
    s.initialised = true;
    // The first control in template order that is enabled, visible and takes tab focus gets the
    // focus; this is skipped when OnInitDialog returns false or the dialog already ended.
    if (defaultFocus && s.running) {
        for (auto& [id, window] : s.controls) {
            QWidget* w = window->GetHandle().widget.data();
            if (w && w->isEnabled() && !w->isHidden() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    // Laid out again because initialisation may have added command bars or changed the front bar.
    s.Layout();
    RefreshCommandStates(*this);
    s.frame->show();
    s.frame->raise();
    screen->UpdateFromFront();
    if (s.lastClientSize != s.client->size()) {
        s.lastClientSize = s.client->size();
        OnSize(s.lastClientSize.width(), s.lastClientSize.height());
    }

    // When EndDialog ran during initialisation, the loop is never entered and no report is
    // scheduled.
    if (!s.ending)
        ReportFirstScreenWhenAsked(*this, s, screen);
    if (!s.ending) {
        QEventLoop loop;
        s.loop = &loop;
        loop.exec();
        s.loop = nullptr;
    }

    // Teardown: OnDestroy still sees every control; bars and controls are detached or dropped
    // before the frame, whose deletion takes all child widgets with it, is deleted after the
    // dialog leaves the screen's stack.
    OnDestroy();
    for (CCommandBar* bar : s.bars)
        AttachWindow(*bar, nullptr);
    s.bars.clear();
    s.frontBar = nullptr;
    s.controls.clear();
    AttachWindow(*this, nullptr);
    QWidget* frame = s.frame.data();
    s.frame = nullptr;
    s.client = nullptr;
    s.running = false;
    s.initialised = false;
    screen->PopDialog(this);
    delete frame;
    // The QPointer is null when the opener's widget was deleted meanwhile.
    if (openerFocus && openerFocus->isVisible() && openerFocus->isEnabled())
        openerFocus->setFocus(Qt::OtherFocusReason);
    return s.result;
}

void CDialog::EndDialog(int result)
{
    DialogState& s = *m_state;
    // Ignored unless running; a later call overwrites the result. Before the loop exists, setting
    // ending is enough for DoModal to skip it.
    if (!s.running)
        return;
    s.result = result;
    s.ending = true;
    if (s.loop)
        s.loop->exit(0);
}

bool CDialog::IsRunning() const { return m_state->running; }

CWindow* CDialog::GetDlgItem(int id) const
{
    // The first template control with this id and a valid window wins over any run-time child with
    // the same id.
    for (auto& [controlId, window] : m_state->controls)
        if (controlId == id && window->IsValid())
            return window.get();
    // Windows made at run time (an HTML viewer, a list's picker) are found by their id too.
    if (QWidget* client = m_state->client.data()) {
        for (QWidget* child : client->findChildren<QWidget*>()) {
            QVariant childId = child->property("controlId");
            if (childId.isValid() && childId.toInt() == id)
                if (CWindow* window = WindowOf(child))
                    return window;
        }
    }
    return nullptr;
}

void CDialog::SetDlgItemText(int id, const String& text)
{
    if (CWindow* control = GetDlgItem(id))
        control->SetWindowText(text);
}

String CDialog::GetDlgItemText(int id) const
{
    CWindow* control = GetDlgItem(id);
    return control ? control->GetWindowText() : String();
}

bool CDialog::AttachCustomControl(int id, CCustomControl& control)
{
    CWindow* window = GetDlgItem(id);
    // Only Static and Picture template controls are made as StaticWidget, so any other kind
    // returns false.
    auto* widget = window ? dynamic_cast<StaticWidget*>(window->GetHandle().widget.data()) : nullptr;
    if (!widget)
        return false;
    AttachWindow(control, widget);
    widget->SetCustomControl(&control);
    return true;
}

void CDialog::BindCommand(int commandId, std::function<void()> handler)
{
    // One handler per id: binding again replaces it, and an empty function lets OnCommand fall
    // back to its defaults.
    m_state->commandHandlers[commandId] = std::move(handler);
}

void CDialog::BindSelChange(int controlId, std::function<void()> handler)
{
    m_state->selChangeHandlers[controlId] = std::move(handler);
}

void CDialog::PostNotification(int controlId, Notification code)
{
    DialogState* s = m_state.get();
    if (!s->running || !s->client)
        return;
    QPointer<QWidget> client = s->client.data();
    // Posted through a zero timer so it runs after the current event; only SelChange acts, and it
    // is dropped when the client area has gone or the dialog has stopped.
    QTimer::singleShot(0, client.data(), [s, client, controlId, code] {
        if (client && s->running && code == Notification::SelChange)
            s->DispatchSelChange(controlId);
    });
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    // False when any exchange step marked the exchange failed.
    return !dx.HasFailed();
}

void CDialog::SetIcon(int iconId)
{
    m_state->iconId = iconId;
    // The screen's icon and title change only while this dialog is in front.
    if (FrontDialog() == this)
        GetScreenWindow()->UpdateFromFront();
}

void CDialog::SetWindowTitle(const String& title)
{
    m_state->title = ToQString(title);
    if (FrontDialog() == this)
        GetScreenWindow()->UpdateFromFront();
}

String CDialog::GetWindowTitle() const { return FromQString(m_state->title); }

bool CDialog::OnInitDialog()
{
    // The default loads the data into the controls and asks DoModal to set the first focus.
    UpdateData(false);
    return true;
}

void CDialog::OnSize(int, int) {}
void CDialog::OnDestroy() {}

bool CDialog::OnCommand(int commandId)
{
    // A bound handler takes precedence over the default OK and Cancel handling; other ids return
    // false.
    auto found = m_state->commandHandlers.find(commandId);
    if (found != m_state->commandHandlers.end() && found->second) {
        found->second();
        return true;
    }
    if (commandId == IDOK) {
        OnOK();
        return true;
    }
    if (commandId == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnSelChange(int controlId)
{
    auto found = m_state->selChangeHandlers.find(controlId);
    if (found != m_state->selChangeHandlers.end() && found->second)
        found->second();
}

void CDialog::OnPenDown(Point) {}
void CDialog::OnPenUp(Point) {}
bool CDialog::OnQueryCommandEnabled(int, bool&) { return false; }

void CDialog::OnOK()
{
    // A failed validation keeps the dialog open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }
void CDialog::DoDataExchange(CDataExchange&) {}
