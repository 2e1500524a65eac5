// "Sklop nebo otoč" offscreen: its controls, the mode handlers, the proposed
// names, the checks with their messages and focus, and what OK starts, at
// once or played with the main window's step command.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "constructions/new_records.h"
#include "document/names.h"
#include "geometry/traces.h"
#include "support/fixtures.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/fold_rotate_dialog.h"

namespace tekra {

using test::Child;
using test::ClientRect;
using test::Type;

// Each test gets a fresh running program whose document init fills with the same scene. The
// helpers below find the dialog's controls by object name, type into them, click them, and read
// back the point stored last. Tests that need edits to be left with the focus open the dialog
// through OpenActive; the others use test::Open.
class FoldRotateDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::RunningProgram> run;
  // Looked up again by every init in the program that run holds, and used only while run lives.
  FoldRotateDialog* dialog = nullptr;

  // The running program's document: the fixtures below write into it, and the assertions read from
  // it.
  Document& doc() { return run->doc(); }
  DialogEdit* Edit(const char* name) { return Child<DialogEdit>(dialog, name); }
  QRadioButton* Radio(const char* name) { return Child<QRadioButton>(dialog, name); }
  QCheckBox* Check(const char* name) { return Child<QCheckBox>(dialog, name); }
  QString LabelText(const char* name) { return Child<QLabel>(dialog, name)->text(); }
  // isHidden reads the widget's own hidden flag, so the answer reflects the dialog's show and hide
  // choices even while the dialog window itself is closed.
  bool Visible(const char* name) { return !Child(dialog, name)->isHidden(); }

  // The point is also entered in ActionLog under the Points table, so the log has an entry for
  // every point the scene adds, the same as for the other objects.
  void AddPoint(const std::string& name, long double x, long double y, long double z) {
    doc().Points.Append() = test::MakePoint(name, x, y, z);
    doc().ActionLog.Append(name, TableId::Points);
  }
  // A line through base along d, with its trace point, listing points.
  void AddLine(const std::string& name, TPointRec base, long double dx, long double dy,
               long double dz, std::initializer_list<const char*> points) {
    TLineRec L = test::MakeLine(name, base, dx, dy, dz, "+");
    // RegisterTracePoint returns null when no trace point is made. Only a trace point that was
    // made is logged, before the line, and the line's own log entry then carries the flag.
    const bool trace = RegisterTracePoint(doc(), L) != nullptr;
    if (trace) doc().ActionLog.Append(L.Trace.Name.View(), TableId::TracePoints);
    // FindPoint is dereferenced unchecked, so each listed point must already be in the document.
    // For that reason AddScene adds A, B and C before p and q.
    for (const char* p : points) AppendOnPoint(L, *FindPoint(doc(), p));
    doc().Lines.Append() = L;
    doc().ActionLog.Append(name, TableId::Lines, trace);
  }

  // A (2, 3, 4) on the horizontal line p; B (3, 0, 4) and C (1.5, 0, 2) on
  // q through the origin; D above B's ground plan at another elevation;
  // the plane a with intercepts 2, -2, 4 and Ao (-2, 2, 0), where a's point
  // (0, 0, 4) lands when a is rotated.
  void AddScene() {
    AddPoint("A", 2, 3, 4);
    AddPoint("B", 3, 0, 4);
    AddPoint("C", 1.5L, 0, 2);
    AddPoint("D", 3, 0, 9);
    // Worked example: p runs from (0, 3, 4) along (1, 0, 0), so A (2, 3, 4) is the base moved by 2
    // along the direction.
    AddLine("p", test::MakePoint("", 0, 3, 4), 1, 0, 0, {"A"});
    // The base (3, 0, 4) equals the direction, so q passes through the origin. B is the base, and
    // C (1.5, 0, 2) is half of it.
    AddLine("q", test::MakePoint("", 3, 0, 4), 3, 0, 4, {"B", "C"});
    // With base (0, 0, 4), base + U is (2, 0, 0) and base + V is (0, -2, 0). These give the
    // intercepts 2, -2 and 4 that the comment above names.
    auto a = std::make_unique<TPlaneRec>();
    a->Name = StoredPlaneName("a");
    a->Base = test::MakePoint("", 0, 0, 4);
    a->U = {Real48(2.0L), Real48(0.0L), Real48(-4.0L)};
    a->V = {Real48(0.0L), Real48(-2.0L), Real48(-4.0L)};
    RegisterTraceLine(doc(), *a);
    doc().Planes.Append() = *a;
    // The plane is logged after its trace line was registered, with the trace flag set.
    doc().ActionLog.Append(a->Name.View(), TableId::Planes, true);
    AddPoint("Ao", -2, 2, 0);
    // The offer is switched on and the commands are refreshed, so the main window's commands take
    // it into account before a test begins.
    run->program->offers.foldRotate = true;
    UpdateCommands(*run->program);
  }

  // Moving focus between edits only triggers the leave checks in an active window. The tests that
  // depend on leaving an edit therefore open the dialog this way and wait until it is active.
  void OpenActive() {
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
  }
  // Types into an edit and leaves it for another edit, as the user does.
  void TypeAndLeave(const char* edit, const QString& text, const char* to) {
    // Focus goes into the edit first, so that moving it to the target edit afterwards counts as
    // leaving the edit.
    Edit(edit)->setFocus();
    Type(Edit(edit), text);
    Edit(to)->setFocus();
    // This lets the queued reactions to the focus change run before the caller reads the results.
    // Callers still compare with QTRY_COMPARE for reactions that arrive later.
    QTest::qWait(0);
    QCoreApplication::processEvents();
  }
  void Click(const char* radio) {
    QRadioButton* r = Radio(radio);
    // A disabled radio button ignores click(), so the test fails here and names the button, rather
    // than going on in the wrong mode.
    QVERIFY2(r->isEnabled(), radio);
    r->click();
  }
  // A null second or name leaves that edit untouched. A non-null empty string would still be
  // typed.
  void Fill(const QString& first, const QString& second, const QString& name) {
    Type(Edit("PrvniE"), first);
    if (!second.isNull()) Type(Edit("DruhyE"), second);
    if (!name.isNull()) Type(Edit("JmenoE"), name);
  }
  void Ok() { Child<QPushButton>(dialog, "OKBtn")->click(); }
  // The result reads as name and rounded coordinates, for example "(D) 3 9 0". Rounding lets exact
  // strings be compared despite small errors in the stored reals, and lround turns 1.5 into 2.
  std::string LastPoint() {
    const TPointRec& p = doc().Points.Last();
    return p.Name.Bytes() + " " + std::to_string(int(std::lround(double(p.X.Value())))) + " " +
           std::to_string(int(std::lround(double(p.Y.Value())))) + " " +
           std::to_string(int(std::lround(double(p.Z.Value()))));
  }

 private slots:
  // A new program in each test keeps earlier tests from leaking into this one: no stored points,
  // and no dialog mode, which outlives a closed dialog. After AddScene the document holds five
  // points: A, B, C, D and Ao.
  void init() {
    run = std::make_unique<test::RunningProgram>();
    dialog = run->Find<FoldRotateDialog>();
    QVERIFY(dialog);
    AddScene();
  }
  // Destroying the program also destroys its windows, and with them the dialog that dialog points
  // to.
  void cleanup() { run.reset(); }

  void hasItsCaptionPlaceAndControls() {
    test::Open(dialog);
    QVERIFY(dialog->isModal());
    // Each entry gives an object name, a rectangle (x, y, width, height) in the dialog's client
    // area, and an optional caption.
    const test::ControlPlace places[] = {
        {"ZadaniRG", {8, 8, 121, 81}, "Zadání"},
        {"SklopeniRB", {32, 32, 81, 17}, "Sklopení"},
        {"OtoceniRB", {32, 56, 73, 17}, "Otočení"},
        {"ObjektGB", {8, 96, 121, 105}, "Objekt"},
        {"BodRB", {32, 120, 81, 17}, "Bodu"},
        {"PrimkaRB", {32, 144, 73, 17}, "Přímky"},
        {"RovinaRB", {32, 168, 73, 17}, "Roviny"},
        {"PrvniE", {200, 16, 41, 21}},
        {"DruhyE", {200, 48, 41, 21}},
        {"JmenoE", {200, 80, 41, 21}},
        {"TucneCB", {144, 136, 89, 17}, "Zobrazit tučně"},
        {"VysledekCB", {144, 160, 89, 17}, "Jen výsledek"},
        {"KrokCB", {144, 184, 89, 17}, "Krok po kroku"},
        {"OKBtn", {48, 216, 75, 25}, "OK"},
        {"StornoBtn", {128, 216, 75, 25}, "Storno"},
    };
    const test::LabelPlace labels[] = {
        {"PrvniLbl", {144, 24}, "Bod:"},
        {"DruhyLbl", {144, 56}, "Na přímce:"},
        {"JmenoLbl", {144, 88}, "Jméno:"},
    };
    test::ExpectCaptionPlaceAndControls(dialog, "Sklop nebo otoč", {248, 250}, {2, 322}, places,
                                        labels);
    // If the layout did not match, the test stops here so that the lookups below do not run on
    // missing controls.
    if (QTest::currentTestFailed()) return;
    // The object buttons belong to their frame.
    QCOMPARE(Radio("BodRB")->parentWidget(), Child(dialog, "ObjektGB"));
    // The frame ObjektGB sits at (8, 96). Its child at (24, 24) therefore lands on (32, 120) in
    // the dialog, as in the table above.
    QCOMPARE(Radio("BodRB")->geometry(), QRect(24, 24, 81, 17));
    QVERIFY(Radio("SklopeniRB")->isChecked());
    QVERIFY(Radio("BodRB")->isChecked());
    // The dialog opens in Sklopení mode, and a plane can only be rotated, so Roviny starts
    // disabled.
    QVERIFY(!Radio("RovinaRB")->isEnabled());
    for (const char* c : {"TucneCB", "VysledekCB", "KrokCB"}) QVERIFY(!Check(c)->isChecked());
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    // Two exclusive groups.
    Click("OtoceniRB");
    Click("PrimkaRB");
    // Checking one button in each group unchecks the other, which proves that the two frames are
    // exclusive independently.
    QVERIFY(!Radio("SklopeniRB")->isChecked());
    QVERIFY(!Radio("BodRB")->isChecked());
  }

  // Buttons clicked in turn -> first label, symbol font of the first edit,
  // the second and the name shown, and which buttons are available.
  void modeHandlers_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("greek");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("sklopeni");
    QTest::addColumn<bool>("rovina");
    // Roviny is enabled only under Otočení. Only a plane name switches the first edit to the
    // symbol font and hides both the second edit and the name.
    QTest::newRow("fold a point") << QStringList{"SklopeniRB"} << "Bod:" << false << true << true
                                  << true << false;
    QTest::newRow("fold a line") << QStringList{"PrimkaRB"} << "Přímka:" << false << false << true
                                 << true << false;
    QTest::newRow("rotate a line") << QStringList{"OtoceniRB", "PrimkaRB"} << "Přímka:" << false
                                   << false << true << true << true;
    QTest::newRow("rotate a plane") << QStringList{"OtoceniRB", "RovinaRB"} << "Rovina:" << true
                                    << false << false << true << true;
    // Choosing folding while a plane is selected falls back to Bodu, and disables Roviny again.
    QTest::newRow("plane, then folding") << QStringList{"OtoceniRB", "RovinaRB", "SklopeniRB"}
                                         << "Bod:" << false << true << true << true << false;
    // Choosing Bodu keeps the rotation mode, so Roviny stays enabled.
    QTest::newRow("plane, then a point") << QStringList{"OtoceniRB", "RovinaRB", "BodRB"}
                                         << "Bod:" << false << true << true << true << true;
    QTest::newRow("plane, then rotation again")
        << QStringList{"OtoceniRB", "RovinaRB", "OtoceniRB"} << "Rovina:" << true << false << false
        << true << true;
    QTest::newRow("line, back to folding") << QStringList{"OtoceniRB", "PrimkaRB", "SklopeniRB"}
                                           << "Přímka:" << false << false << true << true << false;
  }
  void modeHandlers() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, first);
    QFETCH(bool, greek);
    QFETCH(bool, second);
    QFETCH(bool, name);
    QFETCH(bool, sklopeni);
    QFETCH(bool, rovina);
    test::Open(dialog);
    for (const QString& c : clicks) Click(qPrintable(c));
    QCOMPARE(LabelText("PrvniLbl"), first);
    QCOMPARE(Edit("PrvniE")->SymbolFont(), greek);
    QCOMPARE(Visible("DruhyLbl"), second);
    QCOMPARE(Visible("DruhyE"), second);
    QCOMPARE(Visible("JmenoLbl"), name);
    QCOMPARE(Visible("JmenoE"), name);
    QCOMPARE(Radio("SklopeniRB")->isEnabled(), sklopeni);
    QCOMPARE(Radio("RovinaRB")->isEnabled(), rovina);
    // With the first edit empty, no rotated point has been named, so the second label keeps its
    // default text.
    QCOMPARE(LabelText("DruhyLbl"), QString("Na přímce:"));
  }

  // The order the program's guide gives ("Zadání Sklopení", then "Objekt
  // Přímky"), clicked with the mouse on a dialog that reopens as the
  // rotation of a plane left it: each click does what it says, and the
  // name offered is that of a fold.
  void theGuidesClicksFoldALineAfterAPlanesRotation() {
    OpenActive();
    test::ClickCaption(Radio("OtoceniRB"));
    test::ClickCaption(Radio("RovinaRB"));
    // Storno closes the dialog, and reopening it shows that both chosen buttons are still checked.
    Child<QPushButton>(dialog, "StornoBtn")->click();
    OpenActive();
    QVERIFY(Radio("OtoceniRB")->isChecked());
    QVERIFY(Radio("RovinaRB")->isChecked());
    // Choosing folding while a plane is selected moves the object choice to Bodu, because a plane
    // cannot be folded.
    test::ClickCaption(Radio("SklopeniRB"));
    QVERIFY(Radio("SklopeniRB")->isChecked());
    QVERIFY(Radio("BodRB")->isChecked());
    QCOMPARE(LabelText("PrvniLbl"), QString("Bod:"));
    QVERIFY(Visible("DruhyE") && Visible("JmenoE"));
    QVERIFY(!Edit("PrvniE")->SymbolFont());
    // A plane cannot be folded: its button looks off and says why.
    QVERIFY(!Radio("RovinaRB")->isEnabled());
    QCOMPARE(Radio("RovinaRB")->toolTip(), QString("Rovinu lze jen otočit, ne sklopit."));
    test::ClickCaption(Radio("PrimkaRB"));
    QVERIFY(Radio("SklopeniRB")->isChecked());
    QVERIFY(Radio("PrimkaRB")->isChecked());
    QCOMPARE(LabelText("PrvniLbl"), QString("Přímka:"));
    TypeAndLeave("PrvniE", "q", "JmenoE");
    // Leaving the first edit with q offers the fold name "(q)". The rotation's "qo" is offered
    // nowhere, and is not created.
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("(q)"));
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QVERIFY(FindLine(doc(), "(q)").has_value());
    QVERIFY(!FindLine(doc(), "qo").has_value());
  }

  // Clicks, first edit, a name typed (or the offer kept), clicks after ->
  // the name offered then and the meaning of the second edit.
  void theOfferFollowsTheModeShown_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("second");
    // A null string means nothing is typed into the name edit, so the dialog's own proposal stays
    // there.
    const QString offer;  // the name edit keeps the offer
    QTest::newRow("fold B, then rotation")
        << QStringList{} << "B" << offer << QStringList{"OtoceniRB"} << "Bo"
        << "Na přímce:";
    QTest::newRow("rotate B, then folding")
        << QStringList{"OtoceniRB"} << "B" << offer << QStringList{"SklopeniRB"} << "(B)"
        << "Na přímce:";
    QTest::newRow("fold q, then rotation")
        << QStringList{"PrimkaRB"} << "q" << offer << QStringList{"OtoceniRB"} << "qo"
        << "Na přímce:";
    QTest::newRow("rotate q, then folding") << QStringList{"OtoceniRB", "PrimkaRB"} << "q" << offer
                                            << QStringList{"SklopeniRB"} << "(q)"
                                            << "Na přímce:";
    // The offer for rotating Ao is "A", the reverse of B becoming "Bo", and the second edit then
    // asks for a plane.
    QTest::newRow("fold Ao, then its rotation back")
        << QStringList{} << "Ao" << offer << QStringList{"OtoceniRB"} << "A"
        << "Do roviny:";
    QTest::newRow("rotate Ao back, then folding")
        << QStringList{"OtoceniRB"} << "Ao" << offer << QStringList{"SklopeniRB"} << "(Ao)"
        << "Na přímce:";
    QTest::newRow("rotate Ao back, a line, a point again")
        << QStringList{"OtoceniRB"} << "Ao" << offer << QStringList{"PrimkaRB", "BodRB"} << "A"
        << "Do roviny:";
    // A name the user typed survives a mode click, while an offer is derived again for the new
    // mode.
    QTest::newRow("a name typed stays") << QStringList{} << "B"
                                        << "K" << QStringList{"OtoceniRB"} << "K"
                                        << "Na přímce:";
  }
  void theOfferFollowsTheModeShown() {
    QFETCH(QStringList, before);
    QFETCH(QString, first);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, name);
    QFETCH(QString, second);
    OpenActive();
    for (const QString& c : before) test::ClickCaption(Radio(qPrintable(c)));
    // The first edit is left for a check box, where the focus rests, so
    // that no check of the name runs between.
    Edit("PrvniE")->setFocus();
    Type(Edit("PrvniE"), first);
    Check("TucneCB")->setFocus();
    QCoreApplication::processEvents();
    // An offer is already present after the first edit is left, before any mode clicks.
    QCOMPARE(Edit("JmenoE")->text().isEmpty(), false);
    if (!typed.isNull()) Type(Edit("JmenoE"), typed);
    for (const QString& c : after) test::ClickCaption(Radio(qPrintable(c)));
    QCOMPARE(Edit("JmenoE")->text(), name);
    QCOMPARE(LabelText("DruhyLbl"), second);
    // The second edit uses the symbol font exactly when it asks for a plane.
    QCOMPARE(Edit("DruhyE")->SymbolFont(), second == "Do roviny:");
    QCOMPARE(run->Messages(), QStringList{});
  }

  // Operation, object, first edit -> proposed name, second label, its font.
  void leavingTheFirstEditProposesAName_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("greek");
    QTest::newRow("fold A") << "SklopeniRB"
                            << "BodRB"
                            << "A"
                            << "(A)"
                            << "Na přímce:" << false;
    QTest::newRow("rotate A") << "OtoceniRB"
                              << "BodRB"
                              << "A"
                              << "Ao"
                              << "Na přímce:" << false;
    // Rotating Ao back proposes "A", and the second edit then takes a plane name in the symbol
    // font.
    QTest::newRow("rotate Ao back") << "OtoceniRB"
                                    << "BodRB"
                                    << "Ao"
                                    << "A"
                                    << "Do roviny:" << true;
    QTest::newRow("fold q") << "SklopeniRB"
                            << "PrimkaRB"
                            << "q"
                            << "(q)"
                            << "Na přímce:" << false;
    QTest::newRow("rotate q") << "OtoceniRB"
                              << "PrimkaRB"
                              << "q"
                              << "qo"
                              << "Na přímce:" << false;
  }
  void leavingTheFirstEditProposesAName() {
    QFETCH(QString, operation);
    QFETCH(QString, object);
    QFETCH(QString, typed);
    QFETCH(QString, proposed);
    QFETCH(QString, second);
    QFETCH(bool, greek);
    OpenActive();
    Click(qPrintable(operation));
    Click(qPrintable(object));
    // An earlier name is typed first, which shows that leaving the first edit replaces it with the
    // proposal. A mode click, by contrast, keeps a typed name.
    Type(Edit("JmenoE"), "x");
    TypeAndLeave("PrvniE", typed, "JmenoE");
    QTRY_COMPARE(Edit("JmenoE")->text(), proposed);
    QCOMPARE(LabelText("DruhyLbl"), second);
    QCOMPARE(Edit("DruhyE")->SymbolFont(), greek);
    QCOMPARE(run->Messages(), QStringList{});
  }

  // An unknown point is reported, the focus returns to the first edit and the check fails, yet the
  // fold name "(Z)" is still proposed.
  void anUnknownFirstNameIsReportedAndStillProposed() {
    OpenActive();
    TypeAndLeave("PrvniE", "Z", "JmenoE");
    QTRY_COMPARE(run->Messages(), QStringList{"Bod Z ještě neexistuje!"});
    QCOMPARE(QApplication::focusWidget(), Edit("PrvniE"));
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
    QCOMPARE(Edit("JmenoE")->text(), QString("(Z)"));
  }

  // "Do roviny:" lasts only while the first edit names a rotated point.
  void theCounterRotationIsLeftWhenItNoLongerApplies() {
    OpenActive();
    Click("OtoceniRB");
    TypeAndLeave("PrvniE", "Ao", "JmenoE");
    QTRY_COMPARE(LabelText("DruhyLbl"), QString("Do roviny:"));
    TypeAndLeave("PrvniE", "B", "JmenoE");
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("Bo"));
    QCOMPARE(LabelText("DruhyLbl"), QString("Na přímce:"));
    QVERIFY(!Edit("DruhyE")->SymbolFont());
    // Nor does it outlive the dialog.
    TypeAndLeave("PrvniE", "Ao", "JmenoE");
    QTRY_COMPARE(LabelText("DruhyLbl"), QString("Do roviny:"));
    // Storno puts the label back and empties the edits, but the chosen mode stays.
    Child<QPushButton>(dialog, "StornoBtn")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(LabelText("DruhyLbl"), QString("Na přímce:"));
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    QVERIFY(Edit("JmenoE")->text().isEmpty());
    QVERIFY(Radio("OtoceniRB")->isChecked());  // the mode stays
    // A rotation of an ordinary point then rotates it about its line.
    OpenActive();
    Fill("B", "q", "Bo");
    Ok();
    // Worked example: B (3, 0, 4) lies 5 = √(3² + 4²) from the origin, where q meets the ground
    // plan. The rotation therefore lays B down at (5, 0, 0).
    QCOMPARE(LastPoint(), std::string("Bo 5 0 0"));
  }

  // Operation, typed name -> message, the edit afterwards, failed.
  void leavingTheNameChecksIt_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("failed");
    QTest::newRow("(B) exists") << "SklopeniRB"
                                << "B" << QStringList{"(B) již existuje!"} << "(B)" << true;
    QTest::newRow("(K) is free: the typed name stays") << "SklopeniRB"
                                                       << "K" << QStringList{} << "K" << false;
    QTest::newRow("typed with parentheses") << "SklopeniRB"
                                            << "(K)" << QStringList{} << "(K)" << false;
    QTest::newRow("a bad name is only a warning")
        << "SklopeniRB"
        << "(k-1)" << QStringList{"k-1 není vhodný název bodu!"} << "(k-1)" << false;
    // The check uses the decorated name Bo, which is free. The edit keeps the bare B.
    QTest::newRow("Bo is free") << "OtoceniRB"
                                << "B" << QStringList{} << "B" << false;
    // A is checked as Ao, which the scene already holds, so the check fails and the edit shows
    // "Ao".
    QTest::newRow("Ao exists") << "OtoceniRB"
                               << "A" << QStringList{"Ao již existuje!"} << "Ao" << true;
  }
  void leavingTheNameChecksIt() {
    QFETCH(QString, operation);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, after);
    QFETCH(bool, failed);
    // This takes the fold name of B, for the "(B) exists" row.
    AddPoint("(B)", 9, 9, 0);
    OpenActive();
    Click(qPrintable(operation));
    // The name edit is left for the second edit, which triggers the name check.
    TypeAndLeave("JmenoE", typed, "DruhyE");
    QTRY_COMPARE(run->Messages(), messages);
    QCOMPARE(Edit("JmenoE")->text(), after);
    QCOMPARE(dialog->validationState() == ObjectDialog::ValidationState::Failed, failed);
    // After a failed check, the focus is sent back to the edit that failed.
    if (failed) QCOMPARE(QApplication::focusWidget(), Edit("JmenoE"));
  }

  void okChecksThatThePointLiesOnTheLine() {
    test::Open(dialog);
    Fill("A", "q", "(A)");
    Ok();
    // A's ground plan (2, 3) is off q's ground plan, the line y = 0.
    QCOMPARE(run->Messages(), QStringList{"A neleží na přímce q!"});
    QCOMPARE(dialog->focusWidget(), Edit("DruhyE"));
    QVERIFY(dialog->isVisible());
    // The scene's five points are unchanged: the refused OK stored nothing.
    QCOMPARE(doc().PointCount(), 5);
    // Only the ground plan counts: D lies above B, off q in space.
    Fill("D", "q", "(D)");
    Ok();
    QVERIFY(!dialog->isVisible());
    // Worked example: D's ground plan (3, 0) lies on q's ground plan, and its height 9 becomes its
    // distance from that line in the fold.
    QCOMPARE(LastPoint(), std::string("(D) 3 9 0"));
  }

  // Flags, operation, object, texts -> the point stored last and whether
  // the step command waits afterwards.
  void okStartsTheConstruction_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("texts");  // first, second, name
    QTest::addColumn<bool>("resultOnly");
    QTest::addColumn<bool>("step");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("waiting");
    // Worked example: A (2, 3, 4) folds about p to its ground plan (2, 3), moved by its height 4
    // across p, giving (2, 7, 0). Six points means exactly one point was added to the scene's
    // five.
    QTest::newRow("fold A") << QStringList{} << QStringList{"A", "p", "(A)"} << false << false
                            << "(A) 2 7 0" << 6 << false;
    // Without Jen výsledek, Krok po kroku leaves nothing waiting for the step command.
    QTest::newRow("fold A step: nothing left to step")
        << QStringList{} << QStringList{"A", "p", "(A)"} << false << true << "(A) 2 7 0" << 6
        << false;
    QTest::newRow("fold A result only, step") << QStringList{} << QStringList{"A", "p", "(A)"}
                                              << true << true << "(A) 2 7 0" << 6 << true;
    // Without Jen výsledek, the rotation keeps one more point besides Bo, so there are seven
    // points rather than six.
    QTest::newRow("rotate B") << QStringList{"OtoceniRB"} << QStringList{"B", "q", "Bo"} << false
                              << false << "Bo 5 0 0" << 7 << false;
    QTest::newRow("rotate B result only") << QStringList{"OtoceniRB"} << QStringList{"B", "q", "Bo"}
                                          << true << false << "Bo 5 0 0" << 6 << false;
    // Two points are stored so far, the last being C (1.5, 0, 2) folded to (1.5, 2, 0). The
    // printout shows 2 2 0 because of rounding, and the step command is left waiting.
    QTest::newRow("rotate q step")
        << QStringList{"OtoceniRB", "PrimkaRB"} << QStringList{"q", "", "qo"} << false << true
        << "(C) 2 2 0" << 7 << true;
    // Ao rotated back into a lands on a's base point (0, 0, 4), under the name that was typed.
    QTest::newRow("rotate Ao back into a")
        << QStringList{"OtoceniRB"} << QStringList{"Ao", "a", "K"} << true << false << "K 0 0 4"
        << 6 << false;
  }
  void okStartsTheConstruction() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, texts);
    QFETCH(bool, resultOnly);
    QFETCH(bool, step);
    QFETCH(QString, last);
    QFETCH(int, points);
    QFETCH(bool, waiting);
    OpenActive();
    for (const QString& c : clicks) Click(qPrintable(c));
    // Leaving the first edit switches to "Do roviny:" for a rotated point.
    TypeAndLeave("PrvniE", texts[0], "JmenoE");
    // Rotating a line needs no second object, so an empty text is not typed.
    if (!texts[1].isEmpty()) Type(Edit("DruhyE"), texts[1]);
    Type(Edit("JmenoE"), texts[2]);
    Check("VysledekCB")->setChecked(resultOnly);
    Check("KrokCB")->setChecked(step);
    Ok();
    QCOMPARE(run->Messages(), QStringList{});
    QVERIFY(!dialog->isVisible());
    QCOMPARE(QString::fromStdString(LastPoint()), last);
    QCOMPARE(doc().PointCount(), points);
    MainWindow& m = run->main();
    // While the playback waits, the step controls are on and the construction commands are off.
    // When it is not waiting, the reverse holds.
    QCOMPARE(m.Button(Control::KrokSpeedBtn)->isEnabled(), waiting);
    QCOMPARE(m.Action(Control::KrokKrok)->isEnabled(), waiting);
    QCOMPARE(m.Button(Control::BodBitBtn)->isEnabled(), !waiting);
    QCOMPARE(m.Action(Control::SklopOtoc)->isEnabled(), !waiting);
    // The edits are emptied for the next time; the flags stay.
    QVERIFY(Edit("PrvniE")->text().isEmpty());
    QCOMPARE(Check("KrokCB")->isChecked(), step);
  }

  // A line rotated step by step with the main window's step command.
  void theStepCommandPlaysTheRotation() {
    OpenActive();
    Click("OtoceniRB");
    Click("PrimkaRB");
    TypeAndLeave("PrvniE", "q", "JmenoE");
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("qo"));
    Check("VysledekCB")->setChecked(true);
    Check("KrokCB")->setChecked(true);
    Ok();
    QAction* step = run->main().Action(Control::KrokKrok);
    QCOMPARE(step->shortcut(), QKeySequence("Ctrl+F8"));
    const int linesBefore = doc().LineCount();
    int presses = 0;
    // The cap of 10 presses keeps the test from hanging if the step command never switches off.
    while (step->isEnabled() && presses < 10) {
      step->trigger();
      ++presses;
    }
    QCOMPARE(presses, 4);
    QCOMPARE(doc().LineCount(), linesBefore + 1);
    QCOMPARE(QString::fromStdString(doc().Lines.Last().Name.Bytes()), QString("qo"));
    // With Jen výsledek, the playback keeps only the line qo, and no segments or arcs.
    QCOMPARE(doc().SegmentCount(), 0);
    QCOMPARE(doc().ArcCount(), 0);
    // Once the playback ends, the construction commands come back and the step button turns off.
    QVERIFY(run->main().Button(Control::BodBitBtn)->isEnabled());
    QVERIFY(!run->main().Button(Control::KrokSpeedBtn)->isEnabled());
  }

  // While the rotation waits for the step command, the menu bar says after
  // its last menu what the phase just performed was; the text goes with the
  // playback's end. It covers no menu, and the main window keeps its size.
  void theStepCommandSaysWhatEachPhaseWas() {
    QLabel* label = run->main().StepLabel();
    QVERIFY(label->isHidden());
    OpenActive();
    Click("OtoceniRB");
    Click("PrimkaRB");
    TypeAndLeave("PrvniE", "q", "JmenoE");
    QTRY_COMPARE(Edit("JmenoE")->text(), QString("qo"));
    Check("VysledekCB")->setChecked(true);
    Check("KrokCB")->setChecked(true);
    Ok();
    QStringList shown;
    QAction* step = run->main().Action(Control::KrokKrok);
    // The same cap of 10 presses guards this loop as well.
    for (int presses = 0; step->isEnabled() && presses < 10; ++presses) {
      QVERIFY(label->isVisible());
      // The tooltip repeats the text in full.
      QCOMPARE(label->text(), label->toolTip());
      shown << label->text();
      QMenuBar* bar = run->main().menuBar();
      // The label must lie inside the menu bar, and must not overlap the area of any menu.
      QVERIFY(bar->rect().contains(label->geometry()));
      for (QAction* menu : bar->actions())
        QVERIFY2(!bar->actionGeometry(menu).intersects(label->geometry()),
                 qPrintable(menu->text()));
      step->trigger();
    }
    QCOMPARE(shown, QStringList({
                        "Krok 1 z 5: sklopení bodů přímky q kolem jejího půdorysu",
                        "Krok 2 z 5: sklopení přímky q do polohy (q)",
                        "Krok 3 z 5: otočení sklopených bodů kolem stopníku přímky q na její "
                        "půdorys",
                        "Krok 4 z 5: otočená přímka qo procházející otočenými body",
                    }));
    // At the end the label is hidden and its text is cleared.
    QVERIFY(label->isHidden());
    QCOMPARE(label->text(), QString());
    QCOMPARE(run->main().centralWidget()->size(), QSize(792, 48));
  }

  // The style is checked in construction mode with Zobrazit tučně on, and the command for deleting
  // constructions becomes available.
  void boldInConstructionModeGivesStyle2() {
    run->SetMode(DrawingMode::Construction);
    test::Open(dialog);
    Fill("A", "p", "(A)");
    Check("TucneCB")->setChecked(true);
    Ok();
    QCOMPARE(doc().Points.Last().Style, kStyleConstruction);
    QVERIFY(run->main().Button(Control::SmazKonstrSpeedBtn)->isEnabled());
  }

  // The name typed for a rotated point is checked in its decorated form;
  // the construction stores it as typed, so a name that exists as typed is
  // refused there, and the dialog stays open.
  void aRefusedConstructionKeepsTheDialogOpen() {
    test::Open(dialog);
    Click("OtoceniRB");
    // Under Otočení the name check uses "Bo", but the construction stores "B", which already
    // exists.
    Fill("B", "q", "B");
    Ok();
    QCOMPARE(run->Messages(), QStringList{"B již existuje!"});
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->focusWidget(), Edit("JmenoE"));
    QCOMPARE(Edit("JmenoE")->text(), QString("B"));  // as typed, not the proposal
    QCOMPARE(doc().PointCount(), 5);
    QCOMPARE(dialog->validationState(), ObjectDialog::ValidationState::Failed);
  }

  // OK checks the empty edits in this order: the second edit, then the name, then the first edit.
  // Each refusal moves the focus to the edit that failed.
  void emptyEditsAreRefusedInOrder() {
    test::Open(dialog);
    Ok();
    QCOMPARE(run->Messages(), QStringList{"Nejdříve něco zadej!"});
    QCOMPARE(dialog->focusWidget(), Edit("DruhyE"));
    Type(Edit("DruhyE"), "q");
    Ok();
    QCOMPARE(dialog->focusWidget(), Edit("JmenoE"));
    Type(Edit("JmenoE"), "(B)");
    Ok();
    QCOMPARE(dialog->focusWidget(), Edit("PrvniE"));
    // There is one message for each of the three refused OKs.
    QCOMPARE(run->Messages().size(), 3);
  }

  void theShortcutOpensTheModalDialog() {
    // trigger() does not return while the modal dialog runs. The filling is therefore queued to
    // run inside the dialog's own event loop.
    QTimer::singleShot(0, [this] {
      QCOMPARE(QApplication::activeModalWidget(), dialog);
      Fill("A", "p", "(A)");
      Ok();
    });
    run->main().Action(Control::SklopOtoc)->trigger();
    // By the time trigger() returns, the dialog has stored the fold of A.
    QCOMPARE(doc().Points.Last().Name.Bytes(), std::string("(A)"));
    QCOMPARE(run->main().Action(Control::SklopOtoc)->shortcut(), QKeySequence("Ctrl+F7"));
  }
};

}  // namespace tekra

int main(int argc, char** argv) {
  // The offscreen platform is used only when no platform was set. This must happen before
  // QApplication is constructed, which is when the platform is chosen.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // PrepareQtApplication runs before QApplication exists, and SetUpQtApplication runs after it.
  // The calls are made in the order shown.
  tekra::PrepareQtApplication();
  QApplication app(argc, argv);
  tekra::SetUpQtApplication();
  tekra::FoldRotateDialogTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "fold_rotate_dialog_test.moc"
