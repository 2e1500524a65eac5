// Plays a form model as a user or a script does, without any widget: the
// mode's buttons clicked (a button that is off until an earlier one is
// clicked, after it), the shown edits typed from the top down and each left
// for the next, boxes ticked, OK pressed with the focus where it was left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/form_model.h"

namespace tekra::test {

// Clicks the buttons of the mode with that script word.
inline void ChooseMode(FormModel& form, std::string_view word) {
  for (const FormMode& mode : form.Modes()) {
    if (mode.word != word) continue;
    std::vector<int> later;
    for (const char* name : mode.radios) {
      const int r = form.RadioIndex(name);
      if (form.Radios().at(static_cast<std::size_t>(r)).enabled)
        form.ClickRadio(r);
      else
        later.push_back(r);
    }
    for (int r : later) form.ClickRadio(r);
    return;
  }
}

// The whole line; whether OK was accepted.
inline bool PlayForm(FormModel& form, std::string_view word, const std::vector<std::string>& texts,
                     const std::vector<const char*>& ticks = {}) {
  form.Show();
  ChooseMode(form, word);
  std::vector<int> shown;
  for (std::size_t i = 0; i < form.Fields().size(); ++i)
    if (form.Fields()[i].shown) shown.push_back(static_cast<int>(i));
  FormControl focus;
  for (std::size_t k = 0; k < shown.size() && k < texts.size(); ++k) {
    if (texts[k] != "-") form.SetText(shown[k], texts[k]);
    if (k + 1 < shown.size()) {
      form.LeaveField(shown[k], FormControl::FieldAt(shown[k + 1]));
      if (form.State() == FormState::Failed) return false;
    }
    focus = FormControl::FieldAt(shown[k]);
  }
  for (const char* name : ticks) {
    const int box = form.BoxIndex(name);
    if (focus.kind == FormControl::Kind::Field) {
      form.LeaveField(focus.index, FormControl::BoxAt(box));
      if (form.State() == FormState::Failed) return false;
    }
    form.ClickBox(box);
    focus = FormControl::BoxAt(box);
  }
  form.PressOk(focus);
  return form.State() == FormState::Accepted;
}

}  // namespace tekra::test
