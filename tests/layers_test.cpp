// The program is built in layers, each using only the layers below it:
//
//   document <- geometry <- drawing, constructions <- program <- ui
//
// (drawing and constructions know nothing of each other). The build already
// refuses an upward include, since each layer's library sees only the
// headers below it; this test says the same thing over the whole source
// tree with the file and line of every include against the order, and
// checks the rule itself on a few made-up lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tekra {
namespace {

namespace fs = std::filesystem;

// What each layer folder may include besides itself.
const std::map<std::string, std::set<std::string>>& Below() {
  static const std::map<std::string, std::set<std::string>> below = {
      {"document", {}},
      {"geometry", {"document"}},
      {"drawing", {"document", "geometry"}},
      {"constructions", {"document", "geometry"}},
      {"program", {"document", "geometry", "drawing", "constructions"}},
      {"ui", {"document", "geometry", "drawing", "constructions", "program"}},
  };
  return below;
}

// The layer folder a quoted include names ("program/program.h" ->
// "program"), or nothing for any other include.
std::optional<std::string> IncludedLayer(const std::string& line) {
  static const std::regex include(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  std::smatch m;
  if (!std::regex_search(line, m, include)) return std::nullopt;
  if (!Below().contains(m[1].str())) return std::nullopt;
  return m[1].str();
}

// Whether a file of layer `from` may include a header of layer `to`.
bool Allowed(const std::string& from, const std::string& to) {
  return from == to || Below().at(from).contains(to);
}

// Every include against the order in one file, as "path:line: text".
std::vector<std::string> WrongIncludes(const fs::path& file, const std::string& layer,
                                       const std::string& shownPath) {
  std::vector<std::string> wrong;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto to = IncludedLayer(line);
    if (to && !Allowed(layer, *to))
      wrong.push_back(shownPath + ":" + std::to_string(number) + ": " + line + "  (" + layer +
                      " may not use " + *to + ")");
  }
  return wrong;
}

TEST(Layers, TheRuleReadsIncludeLines) {
  struct Case {
    const char* from;
    const char* line;
    bool allowed;
  };
  const Case cases[] = {
      {"document", "#include \"document/records.h\"", true},
      {"document", "#include \"program/command_state.h\"", false},
      {"geometry", "#include \"document/records.h\"", true},
      {"geometry", "#include \"program/messages.h\"", false},
      {"drawing", "#include \"geometry/vectors.h\"", true},
      {"drawing", "  #  include \"program/program.h\"", false},
      {"drawing", "#include \"constructions/step_state.h\"", false},
      {"constructions", "#include \"drawing/view.h\"", false},
      {"constructions", "#include \"program/creation.h\"", false},
      {"program", "#include \"constructions/step_state.h\"", true},
      {"program", "#include \"ui/main_window.h\"", false},
      {"ui", "#include \"program/program.h\"", true},
  };
  for (const Case& c : cases) {
    const auto to = IncludedLayer(c.line);
    ASSERT_TRUE(to.has_value()) << c.line;
    EXPECT_EQ(Allowed(c.from, *to), c.allowed) << c.from << ": " << c.line;
  }
  // Library and local includes name no layer.
  EXPECT_FALSE(IncludedLayer("#include <QWidget>").has_value());
  EXPECT_FALSE(IncludedLayer("#include \"support/fixtures.h\"").has_value());
  EXPECT_FALSE(IncludedLayer("// #include \"program/program.h\" in a comment").has_value());
}

TEST(Layers, NoIncludeRunsAgainstTheOrder) {
  const fs::path src = TEKRA1_SOURCE_DIR;
  std::vector<std::string> wrong;
  int files = 0;
  for (const auto& [layer, below] : Below()) {
    ASSERT_TRUE(fs::is_directory(src / layer)) << (src / layer);
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
      const auto ext = entry.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      const auto shown = fs::relative(entry.path(), src.parent_path()).string();
      for (auto& w : WrongIncludes(entry.path(), layer, shown)) wrong.push_back(std::move(w));
    }
  }
  EXPECT_GT(files, 0);
  std::string all;
  for (const auto& w : wrong) all += w + "\n";
  EXPECT_TRUE(wrong.empty()) << all;
}

}  // namespace
}  // namespace tekra
