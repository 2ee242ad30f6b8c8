// A declared screen made up for the test, run through engcalc's script runner: what each kind
// of row does (core/declaration.h), the selection event of a drop-down, a live screen of Fields,
// and figures, which the runner neither prints nor lets a script name.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/screen.h"
#include "platform/headless/script_runner.h"
#include "platform/null_host.h"

namespace engcalc {
namespace {

constexpr PresetChoice kFactors[] = {Option("Two", "2.0"), Custom("Other: type it")};

class Doubler final : public Declared<Doubler> {
 public:
  float x = 0, factor = 0, product = 0;
  bool big = false;
  int64_t mode = 0;
  std::string modeText, drawing;

  void Multiply() {
    product = x * factor;
    big = product > 10;
    drawing = "line path 0 0 " + std::to_string(static_cast<int>(product)) + " 1";
  }
  void ModeChanged() { modeText = mode == 1 ? "second" : "first"; }

  static std::vector<std::string> Modes() { return {"First", "Second"}; }

  static std::span<const Row<Doubler>> Rows() {
    using M = Doubler;
    using D = Declare<M>;
    static constexpr std::string_view kProducts[] = {"ProductAnswer", "BigAnswer"};
    static constexpr Row<M> rows[] = {
        Heading("Doubler"),
        Sketch("sketch", "A line", "line part 0 0 1 1"),
        D::Input("XInput", "x", &M::x, "GetXInfo"),
        D::Input("FactorInput", "factor", &M::factor, "GetFactorInfo"),
        D::Preset("FactorDropdown", "Factor", &M::factor, "FactorInput", kFactors),
        D::Choice("ModeDropdown", "Mode", &M::Modes, &M::mode, "OnMode", &M::ModeChanged),
        D::Text("ModeAnswer", "Mode", &M::modeText),
        D::Calculate("Multiply", "Multiply", &M::Multiply, kProducts),
        D::Answer("ProductAnswer", "Product", &M::product, "kg").Prefix("="),
        D::Verdict("BigAnswer", "More than 10", &M::big, "OK!", "False"),
        D::Drawing("trajectory", "The product", &M::drawing),
    };
    return rows;
  }
};

// A live screen: two Fields the model reads itself, a mode that shows one of them, and answers
// from one call; and a button that writes one of the two answers below it.
class Echo final : public Declared<Echo> {
 public:
  int64_t mode = 0;
  std::string first, second, joined, calls, count;
  float length = 0, untouched = 0;
  int recomputes = 0;

  void Recompute() {
    joined = (mode == 1 ? second : first) + "|" + std::to_string(mode);
    calls = std::to_string(++recomputes);
  }
  void Measure() {
    length = static_cast<float>(joined.size());
    untouched = 99;
  }

  static std::span<const Row<Echo>> Rows() {
    using M = Echo;
    using D = Declare<M>;
    static constexpr std::string_view kModes[] = {"First", "Second"};
    static constexpr std::string_view kLength[] = {"LengthAnswer"};
    static constexpr Row<M> rows[] = {
        D::Choice("ModeDropdown", "Mode", kModes, &M::mode, "Recompute", &M::Recompute),
        D::Field("FirstInput", "First", &M::first, "Recompute", &M::Recompute).ShownFor("ModeDropdown", Modes(0)),
        D::Field("SecondInput", "Second", &M::second, "Recompute", &M::Recompute).ShownFor("ModeDropdown", Modes(1)),
        D::Text("JoinedAnswer", "Joined", &M::joined),
        D::Text("CallsAnswer", "Calls", &M::calls),
        D::Calculate("Measure", "Measure", &M::Measure, kLength),
        D::Answer("LengthAnswer", "Length", &M::length),
        D::Answer("UntouchedAnswer", "Not written by Measure", &M::untouched),
    };
    return rows;
  }
};

const ScreenLayout* const kScreens[] = {&ScreenOf<Doubler>("doubler", "Doubler"), &ScreenOf<Echo>("echo", "Echo")};

struct ScriptRun {
  int status;
  std::string out, err;
};

ScriptRun RunText(const std::string& script, const std::string& screen = "doubler") {
  std::istringstream in("open " + screen + "\n" + script);
  std::ostringstream out, err;
  const int status = RunScript(in, out, err, kScreens);
  return {status, out.str(), err.str()};
}

TEST(DeclaredScreen, RowsGiveLayoutBindingAndInitialState) {
  const ScriptRun run = RunText("print\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Layout order; every field and answer empty, the lists on option 0; no figure printed.
  EXPECT_EQ(run.out,
            "XInput \"\"\nFactorInput \"\"\nFactorDropdown 0\nModeDropdown 0\nModeAnswer \"\"\n"
            "ProductAnswer \"\"\nBigAnswer \"\"\n");
  const ScreenLayout& layout = *kScreens[0];
  EXPECT_EQ(layout.widgets.back().argument, "menu");
  EXPECT_EQ(layout.widgets[1].kind, WidgetKind::Figure);
  EXPECT_EQ(layout.widgets[1].argument, "line part 0 0 1 1");
  EXPECT_EQ(layout.widgets[4].target, "FactorInput");
  EXPECT_EQ(layout.widgets[4].customIndex, 1);
  EXPECT_EQ(layout.widgets[8].suffix, "kg");
}

TEST(DeclaredScreen, CalculationWritesItsAnswersThroughTheDisplayRule) {
  const ScriptRun run = RunText(
      "type XInput 2.5\nframe\nexpect FactorInput 2.0\nexpect ProductAnswer \"\"\npress Multiply\n"
      "expect ProductAnswer =5kg\nexpect BigAnswer False\n"
      "select FactorDropdown 1\ntype FactorInput 6\nframe\npress Multiply\nexpect ProductAnswer =15kg\n"
      "expect BigAnswer OK!\nlocale de\ntype XInput 0,5\npress Multiply\nexpect ProductAnswer =3kg\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST(DeclaredScreen, AFailedParseEndsTheEditAndKeepsTheValue) {
  const ScriptRun run = RunText("type XInput 3\ntype XInput abc\nframe\npress Multiply\nexpect ProductAnswer =6kg\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("@error format GetXInfo \"abc\""), std::string::npos) << run.out;
}

TEST(DeclaredScreen, SelectRaisesTheSelectionEventWhereTheScreenBindsOne) {
  // No frame: the event itself writes the text.
  const ScriptRun run = RunText("select ModeDropdown 1\nexpect ModeAnswer second\nselect ModeDropdown 7\n"
                          "expect ModeAnswer first\nselect FactorDropdown 1\nexpect FactorInput \"\"\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST(DeclaredScreen, FiguresAreNotScriptWidgetsButTheHostSeesTheirTexts) {
  for (const char* script : {"print sketch\n", "expect trajectory \"\"\n"}) {
    const ScriptRun run = RunText(script);
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_NE(run.err.find("no widget named"), std::string::npos) << run.err;
  }
  NullHost host;
  Runtime runtime(kScreens, host);
  ASSERT_TRUE(runtime.Load("doubler"));
  const size_t sketch = *runtime.FindWidget("sketch");
  const size_t trajectory = *runtime.FindWidget("trajectory");
  EXPECT_EQ(runtime.Widgets()[sketch].figure.text, "line part 0 0 1 1");
  EXPECT_EQ(runtime.Widgets()[trajectory].figure.text, "");
  runtime.Edit(*runtime.FindWidget("XInput"), "4");
  runtime.Edit(*runtime.FindWidget("FactorInput"), "3");
  runtime.Press(*runtime.FindButton("Multiply", std::nullopt));
  EXPECT_EQ(runtime.Widgets()[trajectory].figure.text, "line path 0 0 12 1");
}

TEST(DeclaredScreen, FieldsAndSelectionsRecomputeEveryTextByOneCall) {
  // The texts go to the model as typed, in any format and unparsable too; each event is one call.
  const ScriptRun run = RunText(
      "type FirstInput \"1,5 abc\"\nexpect JoinedAnswer \"1,5 abc|0\"\nexpect CallsAnswer 1\n"
      "type SecondInput 2\nexpect JoinedAnswer \"1,5 abc|0\"\nexpect CallsAnswer 2\n"
      "select ModeDropdown 1\nexpect JoinedAnswer 2|1\nexpect CallsAnswer 3\nframe 3\nexpect CallsAnswer 3\n",
      "echo");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out.find("@error"), std::string::npos) << run.out;
  const ScreenLayout& layout = *kScreens[1];
  EXPECT_TRUE(layout.live);
  EXPECT_FALSE(kScreens[0]->live);
  // One operation for the three rows, and the rows each mode shows.
  EXPECT_EQ(layout.widgets[0].action, "Recompute");
  EXPECT_EQ(layout.widgets[1].action, "Recompute");
  EXPECT_EQ(layout.widgets[0].options, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(layout.widgets[1].shownWith, "ModeDropdown");
  EXPECT_EQ(layout.widgets[1].shownFor, 1u);
  EXPECT_EQ(layout.widgets[2].shownFor, 2u);
  EXPECT_TRUE(layout.widgets[3].shownWith.empty());
}

TEST(DeclaredScreen, ACalculationWritesOnlyTheAnswersItNames) {
  const ScriptRun run = RunText("type FirstInput abc\npress Measure\nexpect LengthAnswer 5\n"
                                "expect UntouchedAnswer \"\"\n", "echo");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

// A declaration whose button names a row that is no answer does not load.
class Misnamed final : public Declared<Misnamed> {
 public:
  float x = 0;
  void Run() {}
  static std::span<const Row<Misnamed>> Rows() {
    using M = Misnamed;
    using D = Declare<M>;
    static constexpr std::string_view kWrites[] = {"XInput"};
    static constexpr Row<M> rows[] = {
        D::Input("XInput", "x", &M::x, "GetXInfo"),
        D::Calculate("Run", "Run", &M::Run, kWrites),
    };
    return rows;
  }
};

TEST(DeclaredScreen, AButtonThatNamesNoAnswerRowIsAnError) {
  const ScreenLayout* const screens[] = {&ScreenOf<Misnamed>("misnamed", "Misnamed")};
  NullHost host;
  Runtime runtime(screens, host);
  EXPECT_THROW(runtime.Load("misnamed"), std::logic_error);
}

}  // namespace
}  // namespace engcalc
