// The headless runner's own behaviour: word splitting and quoting, exit statuses and their
// messages, and the "@" lines of what the app asks of the platform.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/link.h"
#include "app/settings.h"
#include "app/main_page.h"
#include "app/registry.h"
#include "platform/headless/script_runner.h"

namespace engcalc {
namespace {

struct ScriptRun {
  int status;
  std::string out;
  std::string err;
};

ScriptRun RunText(const std::string& script, std::span<const ScreenLayout* const> screens = AllScreens()) {
  std::istringstream in(script);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err, screens);
  // The menu's advert calls are tested with the adverts; here they are left out.
  std::istringstream lines(out.str());
  std::string kept, line;
  while (std::getline(lines, line)) {
    if (line.rfind("@ads ", 0) != 0) kept += line + "\n";
  }
  return {status, kept, err.str()};
}

TEST(ScriptWords, QuotingRoundTrips) {
  const std::string texts[] = {"", "plain", "two words", "quote \" and \\ backslash", "\t\n\r\v\f",
                               "Ø6mm kg*m² kcal/N㎥", "\\x stays"};
  for (const std::string& text : texts) {
    std::vector<std::string> words;
    std::string error;
    ASSERT_TRUE(SplitScriptLine("type NBInput " + QuoteText(text), words, error)) << error;
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], text);
  }
}

TEST(ScriptWords, UnknownEscapeKeepsBothCharacters) {
  std::vector<std::string> words;
  std::string error;
  ASSERT_TRUE(SplitScriptLine(R"(x "a\qb" c"d)", words, error));
  EXPECT_EQ(words, (std::vector<std::string>{"x", "a\\qb", "c\"d"}));
}

// The word in quotes, and the ellipsis where it was cut.
std::string Quoted(const std::string& word, bool cut = false) {
  std::string quoted(1, '"');
  quoted.append(word).append(cut ? "\u2026\"" : "\"");
  return quoted;
}

TEST(ScriptMessages, WordsAreQuotedEscapedAndCut) {
  const std::string long_word(200, 'w');
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "\"plain\""},
      {"tab\there \"q\" \\", "\"tab\\there \\\"q\\\" \\\\\""},
      {"esc\x1b[2J bell\x07 del\x7f", "\"esc\\x1B[2J bell\\x07 del\\x7F\""},
      {"c1 \xc2\x9b csi", "\"c1 \\xC2\\x9B csi\""},           // U+009B, a one-byte CSI
      {"bad \xff byte", "\"bad \\xFF byte\""},                     // no UTF-8
      {"Ø6mm cm²", "\"Ø6mm cm²\""},                                 // UTF-8 passes
      {long_word, Quoted(std::string(80, 'w'), true)},
      {std::string(80, 'w'), Quoted(std::string(80, 'w'))},  // 80 characters stay whole
  };
  for (const auto& [word, quoted] : cases) EXPECT_EQ(MessageWord(word), quoted);
  // Characters, not bytes, are counted: 100 two-byte letters are cut after the 80th.
  std::string letters;
  for (int i = 0; i < 100; ++i) letters += "é";
  EXPECT_EQ(MessageWord(letters), Quoted(letters.substr(0, 160), true));
}

TEST(ScriptMessages, AHugeUnknownWordIsNotEchoedWhole) {
  const std::string word = "\x1b]0;" + std::string(1 << 20, 'x');
  const ScriptRun run = RunText("open " + word + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_LT(run.err.size(), 200u);
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
  EXPECT_NE(run.err.find("line 1: unknown screen \"\\x1B]0;xxx"), std::string::npos);
}

// A stream buffer that refuses every write, as a full disk does.
class FullBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ScriptStatus, OutputThatCannotBeWrittenEndsWithThree) {
  for (const char* script : {"open length\nprint\n", "open length\nexpect mmAnswer \"9\"\n", "open length\nbogus\n"}) {
    std::istringstream in(script);
    FullBuffer full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(RunScript(in, out, err, AllScreens()), 3) << script;
    EXPECT_EQ(err.str(), "engcalc: cannot write the output\n") << script;
  }
}

// A stream buffer whose reads fail, as reading a failing device does.
class FailingInput : public std::streambuf {
 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }
};

TEST(ScriptStatus, AScriptThatCannotBeReadEndsWithTwo) {
  FailingInput failing;
  std::istream in(&failing);
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(in, out, err, AllScreens()), 2);
  EXPECT_NE(err.str().find("the script cannot be read"), std::string::npos);
}

TEST(ScriptStatus, ScriptErrorsNameTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"bogus", "line 1: unknown command"},
      {"# comment\n\nopen nowhere", "line 3: unknown screen"},
      {"open", "line 1: open: missing word"},
      {"open menu menu", "line 1: open: extra word"},
      {"open air-cylinder\ntype Nope 1", "line 2: no widget named \"Nope\""},
      {"open air-cylinder\ntype ForwardForceAnswer 1", "line 2: ForwardForceAnswer is not an input field"},
      {"open air-cylinder\npress Nothing", "line 2: no button on screen air-cylinder is bound to \"Nothing\""},
      {"press MANU_ACTION_GotoPage nowhere", "line 1: no button on screen menu"},
      {"frame x", "line 1: frame count is not a whole number"},
      {"frame -1", "line 1: frame count must be"},
      {"key Enter", "line 1: unknown key"},
      {"platform ios", "line 1: unknown platform"},
      {"locale xx", "line 1: unknown locale"},
      {"precision high", "line 1: unknown precision \"high\" (known: standard, all)"},
      {"open spring\n\nprecision All", "line 3: unknown precision \"All\""},
      {"precision", "line 1: precision: missing word"},
      {"precision all standard", "line 1: precision: extra word \"standard\""},
      {"print \"unterminated", "line 1: unterminated quoted word"},
      {"expect", "line 1: expect: missing word"},
  };
  for (const auto& [script, message] : cases) {
    const ScriptRun run = RunText(script);
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_NE(run.err.find(message), std::string::npos) << script << " -> " << run.err;
  }
}

TEST(ScriptStatus, FailedExpectationStopsWithStatusOne) {
  const ScriptRun run = RunText("open air-cylinder\nexpect ForwardForceAnswer \"1kg\"\nbogus");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("line 2: expected ForwardForceAnswer \"1kg\", found \"\""), std::string::npos) << run.err;
}

// The expected and the found text of a failed `expect` are words of messages too: escaped
// and cut, so that a huge or hostile text neither floods the terminal nor drives it.
TEST(ScriptStatus, FailedExpectationQuotesAndCutsBothTexts) {
  const std::string huge = "\x1b[2J\x07" + std::string(10 << 20, 'x');
  // Five characters (ESC, "[2J", BEL) and 75 of the x: 80 in all.
  const std::string shown = "\"\\x1B[2J\\x07" + std::string(75, 'x') + "\u2026\"";
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"open air-cylinder\nexpect ForwardForceAnswer " + QuoteText(huge),
       "line 2: expected ForwardForceAnswer " + shown + ", found \"\"\n"},
      {"open air-cylinder\ntype IDInput " + QuoteText(huge) + "\nexpect IDInput \"10\"",
       "line 3: expected IDInput \"10\", found " + shown + "\n"},
      {"open air-cylinder\ntype IDInput \"a\tb\\\"\"\nexpect IDInput \"bell\x07\"",
       "line 3: expected IDInput \"bell\\x07\", found \"a\\tb\\\"\"\n"},
      {"open area\nexpect UnitDropdown 9", "line 2: expected UnitDropdown 9, found 0\n"},
      {"open area\nexpect UnitDropdown " + QuoteText(huge),
       "line 2: expected UnitDropdown " + shown + ", found 0\n"},
  };
  for (const auto& [script, message] : cases) {
    const ScriptRun run = RunText(script);
    EXPECT_EQ(run.status, 1) << message;
    EXPECT_EQ(run.err, "engcalc: " + message);
  }
}

TEST(ScriptStatus, CompleteScriptExitsZeroAndPrintsInLayoutOrder) {
  const ScriptRun run = RunText("open air-cylinder\ntype IDInput \" 10 \"\nprint IDInput ForwardForceAnswer");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "IDInput \" 10 \"\nForwardForceAnswer \"\"\n");
}

TEST(PlatformLines, BackKeyQuitsOnlyOnAndroid) {
  EXPECT_EQ(RunText("key Escape\nframe\nprint").out.find("@quit"), std::string::npos);
  const ScriptRun android = RunText("platform android\nopen hydraulic-cylinder\nkey Escape\nframe 2\nbogus");
  EXPECT_EQ(android.status, 0);
  EXPECT_EQ(android.out, "@quit\n");
  // The key is held for the next frame only.
  EXPECT_EQ(RunText("platform android\nkey Escape\nplatform desktop\nframe\nplatform android\nframe").out, "");
}

TEST(PlatformLines, ParseFailureIsReportedAndTheAppCarriesOn) {
  const ScriptRun run = RunText("open air-cylinder\ntype IDInput 1e39\ntype IDInput abc\ntype IDInput 2\nprint IDInput");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "@error overflow GetIDInfo \"1e39\"\n@error format GetIDInfo \"abc\"\nIDInput \"2\"\n");
}

// A test screen carrying every article button.
ScreenLayout ArticleScreen() {
  ScreenLayout layout{"articles", "Articles", {Make<Link>, Make<MainPage>}, {}};
  for (const char* op : {"aircylinder", "oilcylinder", "bolt", "spring", "parabola", "pipe"}) {
    layout.widgets.push_back(ButtonSpec(op, op));
  }
  return layout;
}

TEST(PlatformLines, EachArticleOpensItsOwnNumber) {
  static const ScreenLayout articles = ArticleScreen();
  static const ScreenLayout* const screens[] = {AllScreens()[0], &articles};
  const ScriptRun run = RunText(
      "open articles\npress aircylinder\npress oilcylinder\npress bolt\npress spring\npress parabola\npress pipe",
      screens);
  ASSERT_EQ(run.status, 0) << run.err;
  // The addresses of the default build: the app's own site, category 7, articles 13 to 18 in
  // the order of the operations.
  if (settings::ArticleSiteBase != "" || settings::ArticleCategory != "7") GTEST_SKIP() << "article settings changed";
  EXPECT_EQ(run.out,
            "@url /13?category=7\n@url /14?category=7\n@url /15?category=7\n"
            "@url /16?category=7\n@url /17?category=7\n@url /18?category=7\n");
}

}  // namespace
}  // namespace engcalc
