// A drawing script's commands played on the program itself: a dialog line on
// the dialog's form model, a main window command through the same program
// functions the main window's buttons and menu items call, with the same
// enabled-state checks and the same messages. It needs no window: what a
// command asks of the windows, and what only a window system can do (a
// picture export), is its host's part. The script runner ("tekra1 --script")
// and the main window's command line both play through it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "program/drawing_click.h"
#include "program/export_options.h"
#include "program/form_model.h"
#include "program/messages.h"
#include "program/program.h"
#include "program/screen_work.h"
#include "program/script_reader.h"

namespace tekra {

// A picture "export" asks for: the file (as the host found it), its
// extension in lower case ("png", "svg", "pdf") and what to draw.
struct ScriptPicture {
  std::string file;
  std::string extension;
  ExportView view = ExportView::Plan;
  int width = 800, height = 480;
  bool axes = true;
  // At the drawing window's own centre and unit (the plan without "--size"),
  // not at the middle and the base unit.
  bool shownView = false;
};

// What the player needs of the world around the program.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // The file a line names, as the host finds it (the runner: relative to
  // the script's folder).
  virtual std::string PathOf(const std::string& file) = 0;
  // Draws and writes a picture; the message that refuses it, or nothing.
  virtual std::optional<std::string> ExportPicture(const Program& program,
                                                   const ScriptPicture& picture) = 0;
  // What "vypis" prints, the whole listing at once.
  virtual void Print(const std::string& text) = 0;
  // What a command or a form asks of the two windows. Without windows (the
  // default) the redraws still run on canvases that draw nothing: they keep
  // the state a redraw keeps in the program (the records' Shown bytes, the
  // view's axis colour and labels) and tell of lines perpendicular to the
  // projection plane, as the windows do.
  virtual void Show(Program& program, const ScreenWork& work);
  // A press of the left button at the pixel (px, py) of the drawing window
  // (ClickInDrawing on the window's canvas; without windows, on one that
  // draws nothing).
  virtual ClickResult Click(Program& program, int px, int py);
  // A command has ended, before the program's rules are checked: a host
  // with windows lets them catch up.
  virtual void CommandDone() {}
  // A dialog line of a dialog that has no form model yet; the default
  // refuses it.
  virtual std::optional<std::string> PlayWithoutModel(const DialogLine& line);
};

// The program as the windows set it up when they are made, for a program
// played without them: the drawing window's size (799 x 481) and the view at
// its centre with the base unit, the 3D view's size (371 x 300), each drawn
// once.
void SetUpWithoutWindows(Program& program);

// A word typed into a dialog's edit as the edit keeps it and the program
// reads it back: at most 32767 UTF-16 units, and the Greek letters of the
// symbol font read as their Latin letters (an edit in the symbol font shows
// a Latin letter typed as its Greek letter).
std::string TypedIntoEdit(std::string_view typed, bool symbolFont);

class ScriptPlayer {
 public:
  ScriptPlayer(Program& program, FormSet& forms, ScriptHost& host);

  // Plays one command; the message that refused it (the first error the
  // program showed, or the player's own refusal), or nothing. What else
  // the program said during the command is in told(), in order. The
  // program's Messages are the player's while the command runs and are
  // put back afterwards; no question is asked of anyone: one that comes
  // is told and answered Cancel.
  std::optional<std::string> Run(const ScriptCommand& command);
  const std::vector<std::string>& told() const { return messages_.told; }

 private:
  class Recorder : public Messages {
   public:
    void Error(const std::string& text) override { errors.push_back(text); }
    void Information(const std::string& text) override { told.push_back(text); }
    Answer Question(const std::string& text) override {
      told.push_back(text);
      return Answer::Cancel;
    }
    std::vector<std::string> errors, told;
  };

  std::optional<std::string> Do(const DialogLine& line);
  std::optional<std::string> Do(const ModeLine& line);
  std::optional<std::string> Do(const StepLine& line);
  std::optional<std::string> Do(const UndoLine& line);
  std::optional<std::string> Do(const DeleteConstructionLine& line);
  std::optional<std::string> Do(const DeleteAllLine& line);
  std::optional<std::string> Do(const ClickLine& line);
  std::optional<std::string> Do(const OpenLine& line);
  std::optional<std::string> Do(const SaveLine& line);
  std::optional<std::string> Do(const ExportLine& line);
  std::optional<std::string> Do(const ViewLine& line);
  std::optional<std::string> Do(const ListLine& line);

  std::optional<std::string> Play(FormModel& form, const DialogLine& line);
  std::optional<std::string> Refusal() const;
  void Show(const ScreenWork& work);
  void ShowFormWork(FormModel& form);
  bool InDrawingWindow(long double x, long double y) const;

  Program& program_;
  FormSet& forms_;
  ScriptHost& host_;
  Recorder messages_;
};

}  // namespace tekra
