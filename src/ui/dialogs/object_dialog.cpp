#include "ui/dialogs/object_dialog.h"

#include <QApplication>
#include <algorithm>

#include "document/names.h"
#include "program/create_point.h"
#include "program/name_check.h"
#include "program/placement.h"
#include "program/problems.h"
#include "ui/dialogs/dialog_frame.h"

namespace tekra {

ObjectDialog::ObjectDialog(Program& program, WindowHost& host, const QString& caption, int left,
                           int top, int clientWidth, int clientHeight, QWidget* parent)
    : DialogShell(caption, left, top, clientWidth, clientHeight, parent),
      program_(program),
      host_(host) {
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget* old, QWidget* now) { FocusMoved(old, now); });
}

ObjectDialog::~ObjectDialog() {
  // Hiding a visible dialog in QWidget's destructor moves the focus, after
  // the exit handlers are gone: stop listening first.
  disconnect(focusWatch_);
}

void ObjectDialog::FocusMoved(QWidget* old, QWidget* now) {
  if (!isVisible() || !now || now->window() != this) return;
  if (now != OKBtn) leftForOk_ = nullptr;
  if (returningFocus_) return;
  if (!Watched(old)) return;
  if (now == OKBtn) {
    leftForOk_ = old;  // OK runs it before its own checks
    return;
  }
  // After the focus change has settled: the check may show a box and put
  // the focus back.
  QMetaObject::invokeMethod(
      this,
      [this, old, now] {
        if (isVisible()) EditLeft(old, now);
      },
      Qt::QueuedConnection);
}

void ObjectDialog::OkPressed() {
  QWidget* left = Watched(focusWidget()) ? focusWidget() : leftForOk_;
  leftForOk_ = nullptr;
  OkWith(left);
}

void ObjectDialog::SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  label->resize(label->sizeHint());
}

namespace {

// A button as wide as its caption needs, if the given width is less.
void FitCaption(QAbstractButton* b) {
  b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
}

}  // namespace

QLabel* ObjectDialog::AddLabel(const char* name, const char* text, int x, int y) {
  auto* l = new QLabel(this);
  l->setObjectName(QString::fromLatin1(name));
  l->move(x, y);
  SetCaption(l, QString::fromUtf8(text));
  return l;
}

DialogEdit* ObjectDialog::AddEdit(const char* name, int x, int y, int w, int h) {
  auto* e = new DialogEdit(this);
  e->setObjectName(QString::fromLatin1(name));
  e->setGeometry(x, y, w, h);
  return e;
}

QRadioButton* ObjectDialog::AddRadio(QButtonGroup* group, const char* name, const char* text, int x,
                                     int y, int w, int h, QWidget* frame) {
  auto* r = new QRadioButton(QString::fromUtf8(text), frame ? frame : this);
  r->setObjectName(QString::fromLatin1(name));
  r->setGeometry(x, y, w, h);
  FitCaption(r);
  group->addButton(r);
  return r;
}

QCheckBox* ObjectDialog::AddCheck(const char* name, const char* text, int x, int y, int w, int h) {
  auto* c = new QCheckBox(QString::fromUtf8(text), this);
  c->setObjectName(QString::fromLatin1(name));
  c->setGeometry(x, y, w, h);
  FitCaption(c);
  return c;
}

QPushButton* ObjectDialog::AddButton(const char* name, const char* text, int x, int y, int w,
                                     int h) {
  auto* b = new QPushButton(QString::fromUtf8(text), this);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  return b;
}

QGroupBox* ObjectDialog::AddFrame(const char* name, const char* title, int x, int y, int w, int h) {
  auto* g = new DialogFrame(QString::fromUtf8(title), this);
  g->setObjectName(QString::fromLatin1(name));
  g->setGeometry(x, y, w, h);
  g->lower();  // the frame lies under the controls placed over it
  return g;
}

void ObjectDialog::AddOkAndStorno(int okX, int okY, int stornoX, int stornoY) {
  OKBtn = AddButton("OKBtn", "OK", okX, okY, 75, 25);
  OKBtn->setDefault(true);
  StornoBtn = AddButton("StornoBtn", "Storno", stornoX, stornoY, 75, 25);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OkPressed(); });
  connect(StornoBtn, &QPushButton::clicked, this, [this] { StornoBtnClick(); });
}

QButtonGroup* ObjectDialog::NewGroup() {
  auto* g = new QButtonGroup(this);
  g->setExclusive(true);
  return g;
}

void ObjectDialog::FocusBack(QWidget* control) {
  // The user has not left the control the focus is taken from: its check
  // would refuse in turn, and the two would take the focus from each other
  // for ever.
  returningFocus_ = true;
  control->setFocus(Qt::OtherFocusReason);
  returningFocus_ = false;
}

bool ObjectDialog::NormalMode() const {
  return program_.commands.Mode() == DrawingMode::Normal;
}

void ObjectDialog::Finish(ValidationState state) {
  state_ = state;
  if (state == ValidationState::Accepted)
    accept();
  else
    QDialog::reject();
}

Refused ShowCreated(Program& program, WindowHost& host, const Created& created) {
  ShowWork(host, program, created.windows);
  return created.refused;
}

Refused ObjectDialog::ShowCreated(const Created& created) {
  return tekra::ShowCreated(program_, host_, created);
}

void ObjectDialog::RefreshWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this) w->update();
}

void ObjectDialog::reject() {
  StornoBtnClick();
}

void ObjectDialog::showEvent(QShowEvent* event) {
  // A point still waiting for its click is given up: the user has turned
  // to something else.
  ShowWork(host_, program_, GiveUpPlacement(program_));
  state_ = ValidationState::Pending;
  leftForOk_ = nullptr;
  DialogShell::showEvent(event);
  FocusFirstCheckedButton();
  FormShow();
}

void ObjectDialog::FocusFirstCheckedButton() {
  if (!qobject_cast<QLineEdit*>(focusWidget())) return;
  for (QRadioButton* r : findChildren<QRadioButton*>()) {
    if (r->isChecked() && r->isEnabled()) {
      r->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  focusWidget()->clearFocus();
}

}  // namespace tekra
