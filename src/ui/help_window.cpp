#include "ui/help_window.h"

#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "tekra_version.h"

// The guide's text lives in a resource of the static shell library, which
// has to be registered by hand (outside any namespace).
static void InitHelpResources() {
  Q_INIT_RESOURCE(help);
}

namespace tekra {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResources();
  setObjectName(QStringLiteral("NapovedaForm"));
  setWindowTitle(QStringLiteral("Nápověda"));
  text_ = new QTextBrowser(this);
  text_->setObjectName(QStringLiteral("NapovedaText"));
  text_->setOpenLinks(true);
  text_->setOpenExternalLinks(false);
  // A scalable font: the guide's headings and bold words need its sizes and
  // weights, which the dialogs' bitmap font does not have.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  text_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  QFile guide(QStringLiteral(":/help/napoveda.html"));
  if (guide.open(QIODevice::ReadOnly))
    text_->setHtml(QString::fromUtf8(guide.readAll()));
  else
    text_->setPlainText(QStringLiteral("Text nápovědy se nepodařilo načíst."));
  setGeometry(kPlace);
}

HelpWindow* ShowHelp(QWidget* owner) {
  auto* help = owner->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!help) help = new HelpWindow(owner);
  help->show();
  help->raise();
  help->activateWindow();
  return help;
}

QString ProgramVersion() {
  return QStringLiteral(TEKRA1_VERSION);
}

QString AboutText() {
  return QStringLiteral(
             "<p><b>TEKRA1</b></p><p>Verze %1</p>"
             "<p>Deskriptivní geometrie v kótovaném promítání: body, úsečky, přímky, roviny, "
             "kružnice a elipsy v prostoru, jejich průmět s kótami, pohled 3D a klasické "
             "konstrukce (sklopení, otočení, kolmice, průniky).</p>")
      .arg(ProgramVersion());
}

void ShowAbout(QWidget* owner) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("O programu"), AboutText(),
                  QMessageBox::Ok, owner);
  box.setObjectName(QStringLiteral("OProgramuBox"));
  box.setTextFormat(Qt::RichText);
  box.exec();
}

}  // namespace tekra
