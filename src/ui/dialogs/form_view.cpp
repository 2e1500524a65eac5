/*
 * Connects a form model to its Qt widgets. Bind finds every field, radio, box and label by the
 * names the model lists and wires up their signals. Each user event then takes the same path:
 * PushTexts copies edit texts and box ticks into the model, the model handles the event, and
 * AfterEvent runs Sync to copy the model back to the widgets, restore focus, show the model's
 * screen work and carry its state over. Position i in edits_, radios_, boxes_ and labels_ is
 * position i in the model's lists; Widget and ControlOf rely on that.
 */
#include "ui/dialogs/form_view.h"

#include <algorithm>
#include <stdexcept>

#include "program/problems.h"

namespace tekra {

FormView::FormView(FormModel& model, Program& program, WindowHost& host, int left, int top,
                   int clientWidth, int clientHeight, QWidget* parent)
    : ObjectDialog(program, host, QString::fromStdString(model.Caption()), left, top, clientWidth,
                   clientHeight, parent),
      model_(model) {}

namespace {

template <typename W>
W* Named(QWidget* dialog, const char* name) {
  // An empty name means the model has no such control, for example a field without a label; this
  // gives a null entry, which Sync checks for.
  if (!*name) return nullptr;
  W* w = dialog->findChild<W*>(QString::fromLatin1(name));
  // A control the model names but the view lacks is a mismatch between the two and stops
  // construction.
  if (!w) throw std::logic_error(std::string("form control missing in its view: ") + name);
  return w;
}

}  // namespace

void FormView::Bind() {
  const auto& fields = model_.Fields();
  std::vector<std::pair<Field, QWidget*>> fieldEdits;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    DialogEdit* edit = Named<DialogEdit>(this, fields[i].edit);
    edits_.push_back(edit);
    fieldLabels_.push_back(Named<QLabel>(this, fields[i].label));
    const int field = static_cast<int>(i);
    // The leaving rules are the base's; the check is the model's.
    if (model_.HasExitCheck(field))
      OnExit(edit, [this, field] {
        PushTexts();
        model_.RunExitCheck(field);
        AfterEvent();
      });
  }
  for (std::size_t i = 0; i < model_.Radios().size(); ++i) {
    QRadioButton* radio = Named<QRadioButton>(this, model_.Radios()[i].name);
    radios_.push_back(radio);
    connect(radio, &QRadioButton::clicked, this, [this, i] {
      PushTexts();
      model_.ClickRadio(static_cast<int>(i));
      AfterEvent();
    });
  }
  for (std::size_t i = 0; i < model_.Boxes().size(); ++i) {
    QCheckBox* box = Named<QCheckBox>(this, model_.Boxes()[i].name);
    boxes_.push_back(box);
    // The click has ticked the box already: PushTexts takes the tick over.
    connect(box, &QCheckBox::clicked, this, [this] {
      PushTexts();
      AfterEvent();
    });
  }
  for (const FormLabel& label : model_.Labels()) labels_.push_back(Named<QLabel>(this, label.name));
  // The widgets start from the model's state.
  Sync();
}

void FormView::PushTexts() {
  for (std::size_t i = 0; i < edits_.size(); ++i)
    model_.SetText(static_cast<int>(i), edits_[i]->Text());
  // A box ticked or unticked since the model last showed, by a click or by
  // code, as a click on it (which a disabled box does not take).
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i]->isChecked() != model_.Boxes()[i].checked) model_.ClickBox(static_cast<int>(i));
}

void FormView::Sync() {
  const auto& fields = model_.Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FormField& f = fields[i];
    DialogEdit* edit = edits_[i];
    // The font mode is set before the text, so the text is mapped for the right mode.
    edit->SetSymbolFont(f.symbolFont);
    // Compared first, because setText moves the cursor even when the text stays the same.
    if (edit->Text() != f.text) edit->SetText(f.text);
    edit->setVisible(f.shown);
    if (QLabel* label = fieldLabels_[i]) {
      const QString caption = QString::fromStdString(f.caption);
      if (label->text() != caption) SetCaption(label, caption);
      label->setVisible(f.shown);
    }
  }
  const auto& radios = model_.Radios();
  for (std::size_t i = 0; i < radios.size(); ++i) {
    QRadioButton* r = radios_[i];
    const FormRadio& m = radios[i];
    // An exclusive group refuses to uncheck its checked button directly.
    if (r->isChecked() != m.checked) {
      QButtonGroup* group = r->group();
      const bool exclusive = group && group->exclusive();
      // Example: the model unchecks the only checked button of an exclusive group; exclusivity is
      // switched off just for that one setChecked.
      if (exclusive && !m.checked) group->setExclusive(false);
      r->setChecked(m.checked);
      if (exclusive && !m.checked) group->setExclusive(true);
    }
    r->setEnabled(m.enabled);
    r->setVisible(m.shown);
    r->setToolTip(QString::fromStdString(m.tooltip));
  }
  const auto& boxes = model_.Boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Set without comparing: setChecked from code does not emit clicked, so this does not come
    // back into the model.
    boxes_[i]->setChecked(boxes[i].checked);
    boxes_[i]->setEnabled(boxes[i].enabled);
    boxes_[i]->setVisible(boxes[i].shown);
  }
  const auto& labels = model_.Labels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QString caption = QString::fromStdString(labels[i].caption);
    if (labels_[i]->text() != caption) SetCaption(labels_[i], caption);
    labels_[i]->setVisible(labels[i].shown);
  }
}

QWidget* FormView::Widget(FormControl control) const {
  switch (control.kind) {
    case FormControl::Kind::Field:
      // at() throws rather than reading past the list when an index does not match the view.
      return edits_.at(static_cast<std::size_t>(control.index));
    case FormControl::Kind::Radio:
      return radios_.at(static_cast<std::size_t>(control.index));
    case FormControl::Kind::Box:
      return boxes_.at(static_cast<std::size_t>(control.index));
    case FormControl::Kind::Ok:
      return OKBtn;
    case FormControl::Kind::Cancel:
      return StornoBtn;
    case FormControl::Kind::None:
      return nullptr;
  }
  return nullptr;
}

void FormView::AfterEvent() {
  Sync();
  if (const auto focus = model_.TakeFocusBack())
    if (QWidget* w = Widget(*focus)) FocusBack(w);
  // The work the model gathered during the event is shown through the host after the widgets are
  // up to date.
  for (const ScreenWork& work : model_.TakeWork()) ShowWork(host_, program_, work);
  switch (model_.State()) {
    case FormState::Pending:
      state_ = ValidationState::Pending;
      break;
    case FormState::Failed:
      state_ = ValidationState::Failed;
      break;
    case FormState::Accepted:
    case FormState::Cancelled:
      // Accepted and Cancelled leave state_ as it is; the closing itself is done by
      // CloseIfAccepted or StornoBtnClick.
      break;  // the dialog closes below, by Finish
  }
}

void FormView::FormShow() {
  // The model holds the texts: a script line may have played it while
  // the dialog was hidden.
  model_.Show();
  AfterEvent();
  // A showing starts on the checked mode button.
  for (QRadioButton* r : radios_) {
    if (r->isChecked() && r->isEnabled() && r->isVisible()) {
      r->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
}

FormControl FormView::ControlOf(QWidget* widget) const {
  const auto at = [widget](const auto& widgets) {
    const auto it = std::find(widgets.begin(), widgets.end(), widget);
    return it == widgets.end() ? -1 : static_cast<int>(it - widgets.begin());
  };
  // Edits are searched first, then radios, then boxes, then OK and Storno; any other widget gives
  // the default control.
  if (const int i = at(edits_); i >= 0) return FormControl::FieldAt(i);
  if (const int i = at(radios_); i >= 0) return FormControl::RadioAt(i);
  if (const int i = at(boxes_); i >= 0) return FormControl::BoxAt(i);
  if (widget && widget == OKBtn) return FormControl::Ok();
  if (widget && widget == StornoBtn) return FormControl::Cancel();
  return {};
}

bool FormView::Watched(QWidget* control) const {
  const FormControl c = ControlOf(control);
  // Only fields with an exit check are watched; other controls and unchecked fields are left to
  // the base.
  return c.kind == FormControl::Kind::Field && model_.HasExitCheck(c.index);
}

void FormView::EditLeft(QWidget* edit, QWidget* next) {
  PushTexts();
  // The model is told where the focus is going, so its check can depend on the next control.
  model_.LeaveField(ControlOf(edit).index, ControlOf(next));
  AfterEvent();
}

void FormView::CloseIfAccepted() {
  // Only an accepted form closes; after a failed or pending OK the dialog stays open for
  // correction.
  if (model_.State() != FormState::Accepted) return;
  Finish(ValidationState::Accepted);
  RefreshWindows();
}

void FormView::OkWith(QWidget* left) {
  PushTexts();
  // PressOk reports whether the command ran; if it did not, the widgets are updated and nothing
  // else happens.
  const bool ran = model_.PressOk(ControlOf(left));
  AfterEvent();
  if (!ran) return;
  CloseIfAccepted();
  // Only this path checks the program after the command and tells the host a command was done;
  // OKBtnClick does neither.
  CheckAfterCommand(program_);
  host_.CommandDone();
}

void FormView::OKBtnClick() {
  PushTexts();
  model_.RunOk();
  AfterEvent();
  CloseIfAccepted();
}

void FormView::StornoBtnClick() {
  // What the user typed stays unless the model clears it.
  PushTexts();
  // Cancelled whatever the model's state; the sync before closing shows whatever the model kept.
  model_.Cancel();
  Sync();
  Finish(ValidationState::Cancelled);
}

}  // namespace tekra
