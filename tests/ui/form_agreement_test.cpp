// The object dialogs and their form models agree: in every mode of every
// dialog the view shows what the model holds (the edits from the top down,
// their labels, the mode buttons and check boxes), and a script line played
// on the model gives the tables and the messages a user gets by typing the
// same into the real dialog.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "dialog_test_support.h"
#include "program/form_model.h"
#include "program/script_reader.h"
#include "support/fixtures.h"
#include "ui/dialogs/form_view.h"
#include "ui/script_runner.h"

namespace tekra {

namespace {

constexpr ScriptDialog kDialogs[] = {
    ScriptDialog::Point,  ScriptDialog::Segment,      ScriptDialog::Line,      ScriptDialog::Plane,
    ScriptDialog::Circle, ScriptDialog::Intersection, ScriptDialog::FoldRotate};

// The dialogs that viewShowsModel_data walks through; any of them without a form model or a
// FormView is skipped there.
MainWindow::DialogId DialogIdOf(ScriptDialog dialog) {
  using Id = MainWindow::DialogId;
  // Every enumerator listed in kDialogs has its own case, so the return after the switch is
  // reached only by a value outside these cases, and then gives Id::Bod.
  switch (dialog) {
    case ScriptDialog::Point:
      return Id::Bod;
    case ScriptDialog::Segment:
      return Id::Usecka;
    case ScriptDialog::Line:
      return Id::Primka;
    case ScriptDialog::Plane:
      return Id::Rovina;
    case ScriptDialog::Circle:
      return Id::Kruznice;
    case ScriptDialog::Intersection:
      return Id::Prunik;
    case ScriptDialog::FoldRotate:
      return Id::SklopOtoc;
  }
  return Id::Bod;
}

// qobject_cast gives null when the main window's dialog is not a FormView. viewShowsModel_data
// skips such a dialog, and scriptAndTypingAgree fails on it with a message.
FormView* ViewOf(test::RunningProgram& run, ScriptDialog dialog) {
  return qobject_cast<FormView*>(run.main().Dialog(DialogIdOf(dialog)));
}

// Clicks a mode's buttons as a user does: the enabled ones in order, then
// those that the first clicks enabled. Whether the mode's last button ends
// checked.
bool ClickModeButtons(QWidget* view, const FormMode& mode) {
  // Buttons hidden or disabled on the first pass are kept in order and tried once, after every
  // first-pass click has had its effect.
  std::vector<QRadioButton*> later;
  for (const char* name : mode.radios) {
    auto* r = test::Child<QRadioButton>(view, name);
    if (r->isVisibleTo(view) && r->isEnabled())
      r->click();
    else
      later.push_back(r);
  }
  for (QRadioButton* r : later) {
    // A button still hidden or disabled after the first clicks means the mode cannot be reached by
    // clicking, so the remaining buttons are left unclicked.
    if (!r->isVisibleTo(view) || !r->isEnabled()) return false;
    r->click();
  }
  // Only the last button's state decides the result. viewShowsModel ignores it and relies on the
  // comparison that follows, while scriptAndTypingAgree requires it.
  return test::Child<QRadioButton>(view, mode.radios.back())->isChecked();
}

// The view's shown edits from the top down (left to right on one height).
QStringList ShownEditsByPlace(QWidget* view) {
  // isVisibleTo(view) counts an edit that would show whenever the view shows, so the order can be
  // checked before the dialog is open on screen.
  std::vector<DialogEdit*> edits;
  for (DialogEdit* e : view->findChildren<DialogEdit*>())
    if (e->isVisibleTo(view)) edits.push_back(e);
  std::sort(edits.begin(), edits.end(), [view](QWidget* a, QWidget* b) {
    // Each edit's top-left corner is mapped into the view's coordinates, so edits inside nested
    // layouts are compared on one frame.
    const QPoint pa = a->mapTo(view, QPoint()), pb = b->mapTo(view, QPoint());
    // Pairs compare the height first and the x only on a tie. For example, an edit at (x 50, y 10)
    // comes before one at (x 5, y 20), and two edits at y 10 are ordered by x.
    return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
  });
  QStringList names;
  for (DialogEdit* e : edits) names << e->objectName();
  return names;
}

// Everything the model holds, compared with what the view shows.
void ExpectViewShowsModel(QWidget* view, const FormModel& model) {
  // Collects the names of the shown fields in the model's order, for the placement check after the
  // loop.
  QStringList modelOrder;
  for (const FormField& f : model.Fields()) {
    auto* edit = test::Child<DialogEdit>(view, f.edit);
    // Each field must agree with its edit on visibility, text and symbol font, whether or not it
    // is shown.
    QVERIFY2(edit->isVisibleTo(view) == f.shown, f.edit);
    if (f.shown) modelOrder << QString::fromLatin1(f.edit);
    QCOMPARE(QString::fromStdString(edit->Text()), QString::fromStdString(f.text));
    QVERIFY2(edit->SymbolFont() == f.symbolFont, f.edit);
    // A field whose label name is empty has no label, so there is nothing to check for it.
    if (*f.label) {
      auto* label = test::Child<QLabel>(view, f.label);
      QVERIFY2(label->isVisibleTo(view) == f.shown, f.label);
      // A hidden label's text is not compared, only its visibility.
      if (f.shown) QCOMPARE(label->text(), QString::fromStdString(f.caption));
    }
  }
  // The shown fields in the model's order must be exactly the shown edits sorted top down and then
  // left to right.
  QCOMPARE(ShownEditsByPlace(view), modelOrder);
  // The count check makes sure the view has no edit that the model leaves out. The same check
  // follows for radio buttons and for check boxes.
  QCOMPARE(view->findChildren<DialogEdit*>().size(), qsizetype(model.Fields().size()));
  // Each radio button must match its model entry in five ways: checked, enabled, visible, caption
  // and tooltip.
  for (const FormRadio& r : model.Radios()) {
    auto* radio = test::Child<QRadioButton>(view, r.name);
    QVERIFY2(radio->isChecked() == r.checked, r.name);
    QVERIFY2(radio->isEnabled() == r.enabled, r.name);
    QVERIFY2(radio->isVisibleTo(view) == r.shown, r.name);
    QCOMPARE(radio->text(), QString::fromStdString(r.caption));
    QCOMPARE(radio->toolTip(), QString::fromStdString(r.tooltip));
  }
  QCOMPARE(view->findChildren<QRadioButton*>().size(), qsizetype(model.Radios().size()));
  for (const FormBox& b : model.Boxes()) {
    auto* box = test::Child<QCheckBox>(view, b.name);
    QVERIFY2(box->isChecked() == b.checked, b.name);
    QVERIFY2(box->isEnabled() == b.enabled, b.name);
    QVERIFY2(box->isVisibleTo(view) == b.shown, b.name);
    QCOMPARE(box->text(), QString::fromStdString(b.caption));
  }
  QCOMPARE(view->findChildren<QCheckBox*>().size(), qsizetype(model.Boxes().size()));
  // Labels listed on their own, apart from field labels, are checked the same way: visibility
  // always, text only when shown.
  for (const FormLabel& l : model.Labels()) {
    auto* label = test::Child<QLabel>(view, l.name);
    QVERIFY2(label->isVisibleTo(view) == l.shown, l.name);
    if (l.shown) QCOMPARE(label->text(), QString::fromStdString(l.caption));
  }
}

// A script line against a user typing it: the drawing the setup lines
// make, the line itself.
struct TypedLine {
  // The row name given to QTest::newRow.
  const char* name;
  // Script lines played and saved first, so that the script run and the typing start from the same
  // saved drawing.
  const char* setup;
  const char* line;
  // When true, the line must produce at least one message and leave the saved drawing byte for
  // byte equal to the setup.
  bool refused = false;
};

// Three points only, for the point, segment-free and circle rows.
const char* const kPoints =
    "bod udanim-souradnic A 1 2 1\n"
    "bod udanim-souradnic B 4 5 3\n"
    "bod udanim-souradnic C 2 6 2\n";

// A line p through A and B, a plane a through A, B and C, and E.
const char* const kLines =
    "bod udanim-souradnic A 1 2 1\n"
    "bod udanim-souradnic B 4 5 3\n"
    "bod udanim-souradnic C 2 6 2\n"
    "bod udanim-souradnic E 5 1 1\n"
    "primka dvema-body A B p\n"
    "rovina body A B C a\n";
// Lines, circles and planes for the intersections: p and q meet in A,
// d pierces α, k and m meet, β and χ have parallel traces.
const char* const kObjects =
    "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
    "bod udanim-souradnic C 2 6 2\nbod udanim-souradnic D 0 0 5\n"
    "bod udanim-souradnic E 1 1 -2\n"
    "primka dvema-body A B p\nprimka dvema-body A C q\nprimka dvema-body D E d\n"
    "kruznice stredem-a-polomerem A 3 k\nkruznice stredem-a-polomerem B 3 m\n"
    "rovina body A B C a\nrovina souradnicemi 2 3 4 b\nrovina souradnicemi 4 6 2 c\n";
// The setup for the fold and rotate rows on a line: three points and the line p through A and B.
const char* const kFoldSetup =
    "bod udanim-souradnic A 1 2 1\n"
    "bod udanim-souradnic B 4 5 3\n"
    "bod udanim-souradnic C 2 6 2\n"
    "primka dvema-body A B p\n";
// The same three points with the plane a through A, B and C in place of the line.
const char* const kFoldPlaneSetup =
    "bod udanim-souradnic A 1 2 1\n"
    "bod udanim-souradnic B 4 5 3\n"
    "bod udanim-souradnic C 2 6 2\n"
    "rovina body A B C a\n";

// Every mode of every dialog with a valid line, and refused lines. The
// point dialog's cursor mode waits for a click, which typing and the script
// give alike.
const TypedLine kTypedLines[] = {
    {"bod/souradnice", kPoints, "bod udanim-souradnic D 3 1 4 zobrazit-tucne"},
    {"bod/souradnice/zadne-jmeno", kPoints, "bod udanim-souradnic \"\" 3 1 4", true},
    {"bod/souradnice/obsazene", kPoints, "bod udanim-souradnic A 3 1 4", true},
    {"bod/souradnice/necislo", kPoints, "bod udanim-souradnic D x 1 4", true},
    {"bod/kurzorem", kPoints, "bod kurzorem D 2"},
    {"bod/na-primce",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "primka dvema-body A B p\n",
     "bod lezi-na-primce D p 2"},
    {"bod/na-primce/neni", kPoints, "bod lezi-na-primce D q 2", true},
    {"bod/v-rovine",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "bod udanim-souradnic C 2 6 2\nrovina body A B C a\n",
     "bod lezi-v-rovine D 2 3 a"},
    {"bod/stred",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "usecka body A B\n",
     "bod stred-usecky S \"A B\""},
    {"bod/stred/primka",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "primka dvema-body A B p\n",
     "bod stred-usecky S p", true},
    // C lies off the line p (y = x + 1 in the ground plan), A on it; E lies
    // off the plane a.
    {"usecka/body", kLines, "usecka body A C zobrazit-tucne"},
    {"usecka/body/stejny-bod", kLines, "usecka body A A", true},
    {"usecka/body/neni", kLines, "usecka body A X", true},
    {"usecka/na-primce", kLines, "usecka velikosti-na-primce C D p 2"},
    {"usecka/na-primce/velikost", kLines, "usecka velikosti-na-primce C D p x", true},
    {"usecka/rovnobezna", kLines, "usecka velikosti-rovnobezna C D p \"A B\""},
    {"usecka/rovnobezna/obsazeny-bod", kLines, "usecka velikosti-rovnobezna C A p 2", true},
    {"usecka/kolma/k-pate", kLines, "usecka velikosti-kolma C D p -"},
    {"usecka/kolma/z-primky", kLines, "usecka velikosti-kolma A D p 2"},
    {"usecka/kolma/neni-primka", kLines, "usecka velikosti-kolma C D q 2", true},
    {"primka/dvema-body", kLines, "primka dvema-body A C q zobrazit-tucne"},
    {"primka/dvema-body/obsazene", kLines, "primka dvema-body A C p", true},
    {"primka/rovnobezka", kLines, "primka rovnobezka C p q"},
    {"primka/rovnobezka/neni", kLines, "primka rovnobezka C r q", true},
    {"primka/kolmice-na-primku", kLines, "primka kolmice-na-primku C p q"},
    {"primka/kolmice-na-primku/bod-na-primce", kLines, "primka kolmice-na-primku A p q", true},
    {"primka/kolmice-k-rovine", kLines, "primka kolmice-k-rovine E a q jen-vysledek"},
    {"primka/kolmice-k-rovine/neni", kLines, "primka kolmice-k-rovine E b q", true},
    {"primka/roviny-hlavni", kLines, "primka roviny-hlavni A a -"},
    {"primka/roviny-hlavni/mimo", kLines, "primka roviny-hlavni E a -", true},
    {"primka/roviny-spadova", kLines, "primka roviny-spadova A a s"},
    {"primka/roviny-spadova/jmeno", kLines, "primka roviny-spadova A a Q", true},
    {"kruznice/body", kPoints, "kruznice body A B C k"},
    {"kruznice/body/neni", kPoints, "kruznice body A B X k", true},
    {"kruznice/stredem-a-bodem", kPoints, "kruznice stredem-a-bodem A B k zobrazit-tucne"},
    {"kruznice/stredem-a-bodem/jmeno", kPoints, "kruznice stredem-a-bodem A B K", true},
    {"kruznice/stredem-a-polomerem", kPoints, "kruznice stredem-a-polomerem A \"B C\" k"},
    {"kruznice/stredem-a-polomerem/nula", kPoints, "kruznice stredem-a-polomerem A 0 k", true},
    {"kruznice/elipsa", kPoints, "kruznice elipsa A 3 2,5 e"},
    {"kruznice/elipsa/necislo", kPoints, "kruznice elipsa A 3 x e", true},
    {"prunik/primek", kObjects, "prunik primek p q X zobrazit-tucne"},
    {"prunik/primek/neni", kObjects, "prunik primek p r X", true},
    {"prunik/primek/obsazene", kObjects, "prunik primek p q A", true},
    {"prunik/primky-s-kruznici", kObjects, "prunik primky-s-kruznici p k Y"},
    {"prunik/primky-s-kruznici/neni", kObjects, "prunik primky-s-kruznici p n Y", true},
    {"prunik/primky-s-rovinou", kObjects, "prunik primky-s-rovinou d a Z"},
    {"prunik/primky-s-rovinou/neni", kObjects, "prunik primky-s-rovinou d z Z", true},
    {"prunik/rovin", kObjects, "prunik rovin a b s"},
    {"prunik/rovin/jen-vysledek", kObjects, "prunik rovin b c t jen-vysledek"},
    {"prunik/rovin/krok-po-kroku", kObjects, "prunik rovin b c t krok-po-kroku"},
    {"prunik/rovin/neni", kObjects, "prunik rovin a z s", true},
    {"prunik/kruznic", kObjects, "prunik kruznic k m W"},
    {"prunik/kruznic/neni", kObjects, "prunik kruznic k n W", true},
    {"rovina/body", kObjects, "rovina body A B D e"},
    {"rovina/body/neni", kObjects, "rovina body A B X e", true},
    {"rovina/body/zadne-jmeno", kObjects, "rovina body A B D \"\"", true},
    {"rovina/bodem-a-primkou", kObjects, "rovina bodem-a-primkou C d e zobrazit-tucne"},
    {"rovina/bodem-a-primkou/obsazene", kObjects, "rovina bodem-a-primkou C p a", true},
    {"rovina/souradnicemi", kObjects, "rovina souradnicemi 4 3 6 e"},
    {"rovina/souradnicemi/necislo", kObjects, "rovina souradnicemi 4 x 6 e", true},
    {"rovina/rovnobezna-s-primkou", kObjects, "rovina rovnobezna-s-primkou p d e"},
    {"rovina/rovnobezna-s-primkou/neni", kObjects, "rovina rovnobezna-s-primkou p r e", true},
    {"rovina/rovnobezna-s-rovinou", kObjects, "rovina rovnobezna-s-rovinou D a e"},
    {"rovina/rovnobezna-s-rovinou/neni", kObjects, "rovina rovnobezna-s-rovinou D z e", true},
    {"rovina/kolma-na-primku", kObjects, "rovina kolma-na-primku D p e"},
    {"rovina/kolma-na-primku/neni", kObjects, "rovina kolma-na-primku D r e", true},
    {"rovina/kolma-na-rovinu", kObjects, "rovina kolma-na-rovinu d a e"},
    {"rovina/kolma-na-rovinu/neni", kObjects, "rovina kolma-na-rovinu d z e", true},
    // "Sklop nebo otoč": A and B on p, C off it; the plane a through A, B
    // and C.
    {"sklop-nebo-otoc/sklopeni-bodu", kFoldSetup,
     "sklop-nebo-otoc sklopeni-bodu A p - jen-vysledek"},
    {"sklop-nebo-otoc/sklopeni-bodu/nelezi", kFoldSetup, "sklop-nebo-otoc sklopeni-bodu C p -",
     true},
    {"sklop-nebo-otoc/sklopeni-bodu/neni", kFoldSetup, "sklop-nebo-otoc sklopeni-bodu Z p -", true},
    {"sklop-nebo-otoc/sklopeni-primky", kFoldSetup,
     "sklop-nebo-otoc sklopeni-primky p - zobrazit-tucne"},
    {"sklop-nebo-otoc/sklopeni-primky/obsazene",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "primka dvema-body A B p\nsklop-nebo-otoc sklopeni-primky p -\n",
     "sklop-nebo-otoc sklopeni-primky p -", true},
    {"sklop-nebo-otoc/otoceni-bodu", kFoldSetup, "sklop-nebo-otoc otoceni-bodu A p -"},
    {"sklop-nebo-otoc/otoceni-bodu/do-roviny",
     "bod udanim-souradnic A 1 2 1\nbod udanim-souradnic B 4 5 3\n"
     "bod udanim-souradnic C 2 6 2\nrovina body A B C a\nsklop-nebo-otoc otoceni-roviny a\n",
     "sklop-nebo-otoc otoceni-bodu Ao a K"},
    {"sklop-nebo-otoc/otoceni-bodu/bez-primky", kFoldSetup,
     "sklop-nebo-otoc otoceni-bodu A \"\" Ao", true},
    {"sklop-nebo-otoc/otoceni-primky", kFoldSetup,
     "sklop-nebo-otoc otoceni-primky p - jen-vysledek"},
    {"sklop-nebo-otoc/otoceni-primky/neni", kFoldSetup, "sklop-nebo-otoc otoceni-primky q -", true},
    {"sklop-nebo-otoc/otoceni-roviny", kFoldPlaneSetup, "sklop-nebo-otoc otoceni-roviny a"},
    {"sklop-nebo-otoc/otoceni-roviny/neni", kFoldPlaneSetup, "sklop-nebo-otoc otoceni-roviny b",
     true},
};

// Reads a whole file in binary so saved drawings can be compared byte for byte. A file that cannot
// be opened yields an empty string.
std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The exit status and the two output streams of one script run.
struct Played {
  int status = 0;
  std::string out, err;
};

// Every call writes to the same file, folder/script.txt, so each run replaces the previous script.
Played PlayScript(const std::string& folder, const std::string& script) {
  const std::string file = folder + "/script.txt";
  // The temporary stream is flushed and closed at the end of this statement, before RunScript
  // opens the file.
  std::ofstream(file, std::ios::binary) << script;
  std::istringstream in;
  std::ostringstream out, err;
  Played p;
  // The run gets an empty input stream, so its result comes only from the script file.
  p.status = RunScript({"--script", file, "--keep-going"}, in, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

// The messages of a script's output for one line, without "FILE:N: ".
QStringList MessagesOfLine(const std::string& output, int line) {
  QStringList texts;
  std::istringstream in(output);
  const std::string tag = ":" + std::to_string(line) + ": ";
  for (std::string l; std::getline(in, l);) {
    const auto at = l.find(tag);
    if (at != std::string::npos) texts << QString::fromStdString(l.substr(at + tag.size()));
  }
  return texts;
}

}  // namespace

class FormAgreementTest : public QObject {
  Q_OBJECT

 private slots:
  // One row for each dialog with a model, each of its modes and each of the four drawing modes,
  // named "dialog word/mode word/drawing number". The RunningProgram here only supplies the models
  // and views to enumerate.
  void viewShowsModel_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("drawingMode");
    test::RunningProgram run;
    for (ScriptDialog dialog : kDialogs) {
      FormModel* model = run.windows->forms().Of(dialog);
      if (!model || !ViewOf(run, dialog)) continue;
      for (std::size_t m = 0; m < model->Modes().size(); ++m) {
        for (DrawingMode drawing : {DrawingMode::Normal, DrawingMode::Construction,
                                    DrawingMode::Fold, DrawingMode::Rotation}) {
          const std::string name = std::string(DialogWord(dialog)) + "/" +
                                   std::string(model->Modes()[m].word) + "/" +
                                   std::to_string(static_cast<int>(drawing));
          QTest::newRow(name.c_str())
              << static_cast<int>(dialog) << static_cast<int>(m) << static_cast<int>(drawing);
        }
      }
    }
  }

  // Opened in a drawing mode, switched to a mode by its buttons: the view
  // shows the model, and the fields in the model's order are the edits
  // from the top down. Then "Storno" and a second showing agree too.
  void viewShowsModel() {
    // Each row builds a fresh program, so modes and texts left by an earlier row cannot leak in.
    QFETCH(int, dialog);
    QFETCH(int, mode);
    QFETCH(int, drawingMode);
    test::RunningProgram run;
    // The drawing mode is set before the dialog opens, because the view and the model are compared
    // in the state the dialog opens with.
    run.SetMode(static_cast<DrawingMode>(drawingMode));
    const auto which = static_cast<ScriptDialog>(dialog);
    FormView* view = ViewOf(run, which);
    FormModel& model = *run.windows->forms().Of(which);
    test::OpenActive(view);
    ExpectViewShowsModel(view, model);
    // A failed QCOMPARE inside the helper returns only from the helper, so the test checks for a
    // failure itself and stops there.
    if (QTest::currentTestFailed()) return;
    // The returned flag is ignored here; the comparison that follows catches a mode the buttons
    // did not reach.
    ClickModeButtons(view, model.Modes()[static_cast<std::size_t>(mode)]);
    ExpectViewShowsModel(view, model);
    if (QTest::currentTestFailed()) return;
    // After the dialog is closed with StornoBtn, the second opening must again show exactly what
    // the model holds.
    test::Child<QPushButton>(view, "StornoBtn")->click();
    QVERIFY(!view->isVisible());
    test::OpenActive(view);
    ExpectViewShowsModel(view, model);
    // Closes the dialog before the program is destroyed at the end of the row.
    view->reject();
  }

  void scriptAndTypingAgree_data() {
    QTest::addColumn<int>("row");
    // Rows carry only an index into kTypedLines, named by the entry's name.
    for (std::size_t i = 0; i < std::size(kTypedLines); ++i)
      QTest::newRow(kTypedLines[i].name) << static_cast<int>(i);
  }

  // The line played by a script and typed by a user into the dialog on the
  // same drawing: the same messages, the same file.
  void scriptAndTypingAgree() {
    QFETCH(int, row);
    const TypedLine& typed = kTypedLines[row];
    // All files of one row, setup.tkr, script.txt, script.tkr and typed.tkr, live in this
    // temporary folder.
    test::TempFolder folder("form-agreement");
    const std::string setup = folder.path() + "/setup.tkr";
    // The setup drawing is made by a script and saved. It must succeed, or the comparisons below
    // would start from nothing.
    const Played made = PlayScript(folder.path(), std::string(typed.setup) + "uloz setup.tkr\n");
    QVERIFY2(made.status == 0, made.err.c_str());

    // The script: the line is its second; a click completes a point or a
    // segment that waits for one.
    const Played played = PlayScript(folder.path(), "otevri setup.tkr\n" + std::string(typed.line) +
                                                        "\nklik 2 2\nuloz script.tkr\n");
    const QStringList scriptSaid = MessagesOfLine(played.err, 2) + MessagesOfLine(played.out, 2);

    // The user.
    const ScriptLineRead read = ReadScriptLine(typed.line);
    // The line must parse as a command. std::get then throws if that command is not a DialogLine.
    QVERIFY(read.command);
    const auto& line = std::get<DialogLine>(*read.command);
    test::RunningProgram run;
    // Messages from opening the file are cleared, so that only those caused by typing are
    // compared.
    run.main().OpenFile(QString::fromStdString(setup));
    run.messages.shown.clear();
    FormView* view = ViewOf(run, line.dialog);
    QVERIFY2(view, "the dialog has no form model yet");
    FormModel& model = *run.windows->forms().Of(line.dialog);
    test::OpenActive(view);
    // The line's mode picks the buttons to click, and at() throws for a mode index outside the
    // model's modes.
    QVERIFY(ClickModeButtons(view, model.Modes().at(static_cast<std::size_t>(line.mode))));
    // The words map by position onto the shown fields in the model's order. Any words after them
    // must name check boxes.
    std::vector<const char*> edits;
    for (const FormField& f : model.Fields())
      if (f.shown) edits.push_back(f.edit);
    QVERIFY(line.words.size() >= edits.size());
    bool refused = false;
    // Each edit is focused and events are processed before typing, so a message raised when the
    // previous edit loses focus appears as it would for a user. An unquoted "-" leaves the edit
    // untouched, while a quoted "-" is typed. The loop stops at the first message.
    for (std::size_t i = 0; i < edits.size() && !refused; ++i) {
      auto* edit = test::Child<DialogEdit>(view, edits[i]);
      edit->setFocus();
      QCoreApplication::processEvents();
      if (!(line.words[i].text == "-" && !line.words[i].quoted))
        test::Type(edit, QString::fromStdString(line.words[i].text));
      // Any shown message counts as a refusal, and nothing further is typed or clicked.
      refused = !run.messages.shown.empty();
    }
    for (std::size_t i = edits.size(); i < line.words.size() && !refused; ++i) {
      // Each extra word must name a check box. Focusing the box lets the last edit's leave-focus
      // check run first.
      const auto box = CheckBoxOf(line.words[i]);
      QVERIFY(box);
      auto* check = test::Child<QCheckBox>(view, CheckBoxName(*box));
      check->setFocus();
      QCoreApplication::processEvents();
      refused = !run.messages.shown.empty();
      // A box already checked is not clicked, since a click would clear it.
      if (!refused && !check->isChecked()) check->click();
    }
    // OK is focused before it is clicked, so leaving the last control is handled first, as when a
    // user moves to the button.
    if (!refused) {
      auto* ok = test::Child<QPushButton>(view, "OKBtn");
      ok->setFocus();
      QCoreApplication::processEvents();
      ok->click();
      QCoreApplication::processEvents();
    }
    QStringList userSaw;
    // Question messages are left out of the comparison; only the other kinds are compared with
    // what the script wrote.
    for (const auto& shown : run.messages.shown)
      if (shown.kind != RecordingMessages::Shown::Question)
        userSaw << QString::fromStdString(shown.text);
    // A refused line can leave the dialog open, so it is closed before saving.
    if (view->isVisible()) view->reject();
    // When the program still waits for a click, the world point (2, 2) is mapped to the screen and
    // clicked, matching the script's "klik 2 2".
    if (run.program->view.clickMode != ClickMode::None) {
      const auto [px, py] = WorldToScreen(run.program->view, 2, 2);
      QTest::mouseClick(&run.windows->drawing(), Qt::LeftButton, Qt::NoModifier, QPoint(px, py));
    }
    // The messages must match in text and order, and the drawing saved after typing must equal the
    // script's saved drawing byte for byte.
    QCOMPARE(userSaw, scriptSaid);
    QVERIFY(run.main().SaveTo(QString::fromStdString(folder.path() + "/typed.tkr")));
    const std::string script = Bytes(folder.path() + "/script.tkr");
    QVERIFY(Bytes(folder.path() + "/typed.tkr") == script);
    // A refused line says why and stores nothing; an accepted one stores.
    QCOMPARE(scriptSaid.isEmpty(), !typed.refused);
    // The script's file equals the setup exactly when the line was refused, so an accepted line
    // must change the drawing.
    QCOMPARE(script == Bytes(setup), typed.refused);
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // An unset platform defaults to offscreen so the dialogs can run without a display, while a
  // platform given in the environment is kept.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The program's preparation runs before QApplication is constructed and its setup after, in this
  // order.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::FormAgreementTest test;
  // qExec runs each private slot as a test, feeding it the rows from the matching _data slot.
  return QTest::qExec(&test, argc, argv);
}

#include "form_agreement_test.moc"
