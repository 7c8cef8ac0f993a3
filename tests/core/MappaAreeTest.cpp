// The map of the core and window areas in docs/aree.md against the areas CMakeLists.txt declares.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Leggi(const std::string& nome) {
  std::ifstream f(std::string(ZEF_TEST_DATA) + "/../../" + nome);
  std::ostringstream testo;
  testo << f.rdbuf();
  return testo.str();
}

// The areas of one side as CMakeLists.txt declares them, lowest first.
std::vector<std::string> AreeDichiarate(const std::string& cmake, const std::string& lato) {
  std::vector<std::string> aree;
  const std::regex voce("^[ \t]*zef_area\\(" + lato + " ([^ \t)]+)");
  std::istringstream righe(cmake);
  std::string riga;
  std::smatch m;
  while (std::getline(righe, riga))
    if (std::regex_search(riga, m, voce)) aree.push_back(m[1]);
  return aree;
}

// The code blocks of the layout section, each as its areas top first: the first word of
// every line that does not start with a blank.
std::vector<std::vector<std::string>> MappeReadme(const std::string& readme) {
  std::vector<std::vector<std::string>> mappe;
  std::istringstream righe(readme.substr(readme.find("\n## Layout\n") + 1));
  std::string riga;
  bool dentro = false;
  while (std::getline(righe, riga)) {
    if (riga.rfind("## ", 0) == 0 && riga != "## Layout") break;
    if (riga.rfind("```", 0) == 0) {
      dentro = !dentro;
      if (dentro) mappe.emplace_back();
      continue;
    }
    if (dentro && !riga.empty() && riga[0] != ' ')
      mappe.back().push_back(riga.substr(0, riga.find(' ')));
  }
  return mappe;
}

TEST(MappaAree, IlReadmeMostraLeAreeDichiarate) {
  const std::string cmake = Leggi("CMakeLists.txt");
  const std::string readme = Leggi("docs/aree.md");
  ASSERT_FALSE(cmake.empty());
  ASSERT_NE(readme.find("\n## Layout\n"), std::string::npos);
  const std::vector<std::vector<std::string>> mappe = MappeReadme(readme);
  ASSERT_EQ(mappe.size(), 2u) << "the core's map and the windows' map";
  const char* lati[] = {"core", "gui"};
  for (size_t i = 0; i < 2; ++i) {
    std::vector<std::string> attese = AreeDichiarate(cmake, lati[i]);
    ASSERT_FALSE(attese.empty()) << lati[i];
    std::reverse(attese.begin(), attese.end());
    EXPECT_EQ(mappe[i], attese) << lati[i];
  }
}

}  // namespace
