// Scene 13, the typed curve: its parameters follow the equation's letters,
// the panel shows the equation with its values, the saves carry it, and the
// page's address carries it both ways. Equations here are ones whose form,
// letters and errors the language's rules decide by hand.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "equation/equation_examples.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "save/save_picture.h"
#include "scene/scene_parameters.h"
#include "scene/typed_curve_scene.h"
#include "system_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void Accept(const char* text, const float* example = nullptr) {
    EquationError error;
    ASSERT_EQ(AcceptTypedCurve(text, example, error), 1) << text << ": " << error.message;
}

// text as a start of its own, every letter at 1, whatever the first example shares.
void Start(const char* text) {
    const float ones[EquationLetters] = {1, 1, 1, 1, 1, 1};
    EquationError error;
    ASSERT_EQ(OpenTypedCurve(text, ones, error), 1) << text << ": " << error.message;
}

// One frame's keys in scene 13, pressed and released.
void Press(std::initializer_list<int> keys) {
    for (int key : keys) KeyDown(key);
    ExploreOnKeys(TypedCurveScene);
    for (int key : keys) KeyUp(key);
    ExploreOnKeys(TypedCurveScene);
}

// The names N walks through from the first shown, once round.
std::vector<std::string> Walk() {
    Explore.selected[TypedCurveScene] = 0;  // the first shown
    std::vector<std::string> names;
    const int32_t first = SelectedParameter(TypedCurveScene);
    do {
        names.push_back(SceneTable[TypedCurveScene].parameters[SelectedParameter(TypedCurveScene)].name);
        Press({V_VK_N});
    } while (SelectedParameter(TypedCurveScene) != first && names.size() < 10);
    return names;
}

std::vector<std::string> PanelLines;
void CollectLine(int, int, const char* text, int) { PanelLines.push_back(text); }

class TypedCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        SceneId = TypedCurveScene;
    }
    void TearDown() override { ResetSystemState(); }
};

}  // namespace

TEST_F(TypedCurveTest, TheSceneStartsWithTheFirstExample) {
    EXPECT_STREQ(TypedCurve().text, EquationExamples[0].text);
    for (int i = 0; i < EquationLetters; i++) {
        SCOPED_TRACE(i);
        const float expected = TypedCurve().letters >> i & 1 ? EquationExamples[0].letters[i] : 1.0f;
        EXPECT_EQ(Bits(TypedCurveStartValues()[i]), Bits(expected));
        EXPECT_EQ(Bits(TypedCurveValues()[i]), Bits(expected));
    }
    EXPECT_EQ(TypedCurveValues()[TypedCurveSegments], 1000.0f);
    EXPECT_EQ(TypedCurveValues()[TypedCurveCells], 200.0f);
}

// N walks the letters the equation uses in a b c d k m order, then the
// segments, or the cells for the implicit form; every letter starts at 1
// from -20 to 20 by 0.1.
TEST_F(TypedCurveTest, TheParametersAreTheLettersInUseThenTheCount) {
    const struct {
        const char* text;
        std::vector<std::string> walk;
    } cases[] = {
        {"y = m*x + c", {"c", "m", "n"}},
        {"r = 1 + cos(t)", {"n"}},
        {"x = a*cos(t), y = b*sin(k*t)", {"a", "b", "k", "n"}},
        {"x^2 + y^2 = d", {"d", "cells"}},
        {"x = y^2", {"cells"}},
    };
    Press({V_VK_E});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Accept(c.text);
        EXPECT_EQ(Walk(), c.walk);
    }
    for (int i = 0; i < EquationLetters; i++) {
        const SceneParameter& letter = SceneTable[TypedCurveScene].parameters[i];
        EXPECT_EQ(letter.start, 1.0f);
        EXPECT_EQ(letter.low, -20.0f);
        EXPECT_EQ(letter.high, 20.0f);
        EXPECT_EQ(letter.step, 0.1f);
        EXPECT_EQ(letter.kind, RealParameter);
    }
    const SceneParameter* p = SceneTable[TypedCurveScene].parameters;
    EXPECT_EQ(p[TypedCurveSegments].start, 1000.0f);
    EXPECT_EQ(p[TypedCurveSegments].low, 3.0f);
    EXPECT_EQ(p[TypedCurveSegments].high, 20000.0f);
    EXPECT_EQ(p[TypedCurveCells].start, 200.0f);
    EXPECT_EQ(p[TypedCurveCells].low, 20.0f);
    EXPECT_EQ(p[TypedCurveCells].high, 800.0f);
}

// A letter keeps its value while the next equation uses it; one that comes
// into use starts at 1 or at its example's value; a refused text changes
// nothing.
TEST_F(TypedCurveTest, ALetterKeepsItsValueAcrossAccepts) {
    Press({V_VK_E});
    Start("y = a*x + b");
    Press({V_VK_OEM_PERIOD});                // a: 1.1
    Press({V_VK_N});
    Press({V_VK_SHIFT, V_VK_OEM_COMMA});     // b: 0.99
    const float example[EquationLetters] = {5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
    Accept("y = a*x^2 + c*x + b", example);
    float* v = TypedCurveValues();
    EXPECT_EQ(v[LetterA], 1.1f) << "kept";
    EXPECT_EQ(v[LetterB], 0.99f) << "kept";
    EXPECT_EQ(v[LetterC], 7.0f) << "the example's";
    EXPECT_EQ(TypedCurveStartValues()[LetterA], 1.0f) << "Backspace gives back where a started";
    EXPECT_EQ(TypedCurveStartValues()[LetterC], 7.0f);

    EquationError error;
    EXPECT_EQ(AcceptTypedCurve("y = 2*sinn(x)", nullptr, error), 0);
    EXPECT_EQ(error.column, 7);
    EXPECT_EQ(std::string(error.message).rfind("unknown name 'sinn' at 7", 0), 0u) << error.message;
    EXPECT_STREQ(TypedCurve().text, "y = a*x^2 + c*x + b");
    EXPECT_EQ(v[LetterA], 1.1f);

    Accept("y = c*x");     // a and b out of use ...
    Accept("y = a*x + c"); // ... so a starts again
    EXPECT_EQ(v[LetterA], 1.0f);
    EXPECT_EQ(v[LetterC], 7.0f);
    Press({V_VK_BACK});
    EXPECT_EQ(v[LetterC], 7.0f) << "the start of c is its example's";
}

TEST_F(TypedCurveTest, ThePanelShowsTheEquationWithItsValuesTheFormAndItsRange) {
    Press({V_VK_E});
    Start("x = a*cos(t), y = 2*b*sin(t)");
    for (int i = 0; i < 5; i++) Press({V_VK_OEM_PERIOD});  // a: 1.5
    Press({V_VK_N});
    for (int i = 0; i < 15; i++) Press({V_VK_OEM_COMMA});  // b: -0.5
    PanelLines.clear();
    PrintExplorePanel(RecordFrame(), CollectLine, nullptr);
    const std::vector<std::string> expected = {
        "x = 1.5*cos(t), y = 2*(-0.5)*sin(t)",
        "a = 1.5",
        "b = -0.5",
        "n = 1000",
        "b: -20 to 20, step 0.1",
        "Parametric curve x = f(t), y = g(t), t from 0 to 2*pi",
        "Drawn as n segments over the range",
    };
    ASSERT_GE(PanelLines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(PanelLines.begin(), PanelLines.begin() + long(expected.size())), expected);

    Accept("x^2 + y^2 = 4");
    PanelLines.clear();
    PrintExplorePanel(RecordFrame(), CollectLine, nullptr);
    ASSERT_GE(PanelLines.size(), 5u);
    EXPECT_EQ(PanelLines[0], "x^2 + y^2 = 4");
    EXPECT_EQ(PanelLines[1], "cells = 200");
    EXPECT_EQ(PanelLines[2], "cells: 20 to 800, step 10");
    EXPECT_EQ(PanelLines[3], "Implicit curve F(x, y) = G(x, y), x from -4 to 4, y from -3 to 3");

    // Past 72 columns the equation goes on above the form's line.
    std::string sum = "y = x";
    for (int i = 0; i < 20; i++) sum += " + x";  // 85 characters
    Accept(sum.c_str());
    PanelLines.clear();
    PrintExplorePanel(RecordFrame(), CollectLine, nullptr);
    ASSERT_GE(PanelLines.size(), 5u);
    EXPECT_EQ(PanelLines[0], sum.substr(0, 72));
    EXPECT_EQ(PanelLines[3], sum.substr(72));
    EXPECT_EQ(PanelLines[4], "Function graph y = f(x), x from -4 to 4");
}

// The axes are the construction: on at the start, C cycles them as in
// every scene (on as specified, on, off).
TEST_F(TypedCurveTest, TheAxesAreBlueAndCSwitchesThem) {
    auto blue = [] {
        GlLogClear();
        DrawFrameScene();
        for (const GlCall& call : GlCallsNamed("glColor3f"))
            if (call.args == std::vector<double>{0, 0, 1}) return true;
        return false;
    };
    EXPECT_TRUE(blue()) << "at the start";
    Press({V_VK_E});
    EXPECT_TRUE(blue());
    Press({V_VK_C});
    EXPECT_TRUE(blue());
    Press({V_VK_C});
    EXPECT_FALSE(blue());
    Press({V_VK_C});
    EXPECT_TRUE(blue());
}

class TypedCurveSave : public TypedCurveTest {
protected:
    void SetUp() override {
        TypedCurveTest::SetUp();
        folder = fs::temp_directory_path() / ("vendrasso-typed-save-" +
                                              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Fake.picturesFolder = folder.string();
        GlSetFeedback({float(GL_PASS_THROUGH_TOKEN), 1.0f});
        glViewport(0, 0, 4, 2);
    }
    void TearDown() override {
        TypedCurveTest::TearDown();
        fs::remove_all(folder);
    }
    std::string Save(bool svg) {
        Tap(V_VK_F12, svg);
        DrawFrameScene();
        SavePictureOnKey();
        std::string bytes;
        for (const auto& entry : fs::directory_iterator(folder)) {
            {
                std::ifstream file(entry.path(), std::ios::binary);  // closed before the remove, as Windows needs
                bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
            fs::remove(entry.path());
        }
        return bytes;
    }
    fs::path folder;
};

// The picture of the typed curve always says which equation it is, as
// accepted, with its values as drawn: explore mode off, the start values.
TEST_F(TypedCurveSave, ThePngAndTheSvgCarryTheEquationAsAccepted) {
    Start("y = a*x^2 - k");
    using namespace std::string_literals;
    const std::string png = Save(false);
    EXPECT_NE(png.find("tEXtTitle\0Vendrasso - Your curve"s), std::string::npos);
    EXPECT_NE(png.find("tEXtEquation\0y = a*x^2 - k"s), std::string::npos);
    EXPECT_NE(png.find("tEXta\0"s "1"s), std::string::npos);
    EXPECT_EQ(png.find("tEXtb\0"s), std::string::npos) << "a letter not in use is left out";
    EXPECT_EQ(png.find("tEXtcells\0"s), std::string::npos);
    const std::string svg = Save(true);
    EXPECT_NE(svg.find("<title>Vendrasso - Your curve</title>\n"
                       "<desc>scene 13; equation: y = a*x^2 - k; a = 1; k = 1; n = 1000</desc>\n"),
              std::string::npos)
        << svg.substr(0, 400);
    Press({V_VK_E});
    Press({V_VK_OEM_PERIOD});
    EXPECT_NE(Save(true).find("<desc>scene 13; equation: y = a*x^2 - k; a = 1.1; k = 1; n = 1000</desc>"),
              std::string::npos);
}

// The address always carries the equation and its letters' values, the
// counts only when explore mode has changed them.
TEST_F(TypedCurveTest, TheAddressCarriesTheEquationAndALinkOpensIt) {
    Accept("r = 1 + cos(t)");
    char fragment[1024];
    ExploreFragment(TypedCurveScene, fragment, sizeof fragment);
    EXPECT_STREQ(fragment, "scene=13&curve=r%20%3D%201%20%2B%20cos(t)");
    ExploreOnKeys(TypedCurveScene);
    EXPECT_EQ(Fake.urlFragment, fragment) << "with the modes off too";

    Accept("x = a*cos(t)^3, y = a*sin(t)^3; t = 0 .. pi");
    Press({V_VK_E});
    Press({V_VK_OEM_PERIOD});
    Press({V_VK_N});
    Press({V_VK_OEM_COMMA});
    const std::string shared = Fake.urlFragment;
    EXPECT_EQ(shared, "scene=13&curve=x%20%3D%20a*cos(t)%5E3%2C%20y%20%3D%20a*sin(t)%5E3%3B%20t%20%3D%200%20..%20pi"
                      "&a=1.1&n=990");

    ResetSystemState();
    Fake.urlFragment = shared;
    EXPECT_EQ(OpenSharedExplore(), TypedCurveScene);
    EXPECT_STREQ(TypedCurve().text, "x = a*cos(t)^3, y = a*sin(t)^3; t = 0 .. pi");
    EXPECT_EQ(TypedCurveValues()[LetterA], 1.1f);
    EXPECT_EQ(TypedCurveValues()[TypedCurveSegments], 990.0f);
    EXPECT_EQ(Explore.on, 1);
    TypedCurveRefusal refusal;
    EXPECT_EQ(TakeTypedCurveRefusal(refusal), 0);
    ExploreFragment(TypedCurveScene, fragment, sizeof fragment);
    EXPECT_EQ(fragment, shared) << "the same address back";
}

// Hostile links: what cannot be read or compiled leaves the first example
// drawn and the refusal for the equation line; values as the keys judge them.
TEST_F(TypedCurveTest, AHostileLinkIsRefusedClearly) {
    const std::string tooLong = "y%3D" + std::string(198, 'x');  // y= and 198 characters: 200
    const struct {
        std::string fragment;
        std::string drawn;     // the equation drawn; "" the first example
        std::string refusal;   // the start of the refusal's message; "" none
        int column;            // the refusal's column
        std::string address;   // what the address says afterwards; "" not checked
    } cases[] = {
        {"scene=13&curve=r%3D1%2Bcos(t)", "r=1+cos(t)", "", 0, "scene=13&curve=r%3D1%2Bcos(t)"},
        {"scene=13&curve=r=1+cos(t)", "r=1+cos(t)", "", 0, "scene=13&curve=r%3D1%2Bcos(t)"},
        {"scene=13&curve=y%3Dx%2", "", "the link's curve: '%' at 6 is not followed by two hex digits", 0, ""},
        {"scene=13&curve=y%zz", "", "the link's curve: '%' at 2 is not followed by two hex digits", 0, ""},
        {"scene=13&curve=y%3D%C3%A9", "", "the link's curve: not a printable ASCII character at 5", 0, ""},
        {"scene=13&curve=y%3D\xc3\xa9", "", "the link's curve: not a printable ASCII character at 5", 0, ""},
        {"scene=13&curve=y%3Dx%0A", "", "the link's curve: not a printable ASCII character at 6", 0, ""},
        {"scene=13&curve=" + tooLong + "x", "", "too long: at most 200 characters", 0, ""},
        {"scene=13&curve=y%3D2*sinn(x)", "", "unknown name 'sinn' at 5", 5, ""},
        {"scene=13&curve=x%3Da*cos(t)%2Cy%3Db*sin(t)&a=-0&b=-1e-50",
         "x=a*cos(t),y=b*sin(t)", "", 0, "scene=13&curve=x%3Da*cos(t)%2Cy%3Db*sin(t)&a=0&b=0"},
        {"scene=13&curve=r%3Da*t&z=3&b=2&a=2&k=1", "r=a*t", "", 0, "scene=13&curve=r%3Da*t&a=2"},
        {"scene=13&curve=r%3Da*t&a=20.01&n=2.5", "r=a*t", "", 0, "scene=13&curve=r%3Da*t&a=1"},
        {"scene=13&curve=r%3Da*t&a=-20&n=20000", "r=a*t", "", 0, "scene=13&curve=r%3Da*t&a=-20&n=20000"},
        {"scene=13&curve=x%3Dy%5E2&cells=10&n=50", "x=y^2", "", 0, "scene=13&curve=x%3Dy%5E2"},
        {"scene=13&curve=x%3Dy%5E2&cells=800", "x=y^2", "", 0, "scene=13&curve=x%3Dy%5E2&cells=800"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment.substr(0, 80));
        ResetSystemState();
        Fake.urlFragment = c.fragment;
        EXPECT_EQ(OpenSharedExplore(), TypedCurveScene);
        EXPECT_EQ(TypedCurve().text, c.drawn.empty() ? std::string(EquationExamples[0].text) : c.drawn);
        TypedCurveRefusal refusal;
        const int refused = TakeTypedCurveRefusal(refusal);
        EXPECT_EQ(refused, c.refusal.empty() ? 0 : 1);
        if (refused) {
            EXPECT_EQ(std::string(refusal.error.message).rfind(c.refusal, 0), 0u) << refusal.error.message;
            EXPECT_EQ(refusal.error.column, c.column);
            EXPECT_EQ(TakeTypedCurveRefusal(refusal), 0) << "taken once";
        }
        if (!c.address.empty()) {
            char fragment[1024];
            ExploreFragment(TypedCurveScene, fragment, sizeof fragment);
            EXPECT_STREQ(fragment, c.address.c_str());
        }
    }
    // 200 characters exactly are taken as far as the link goes: the text is the language's to judge.
    ResetSystemState();
    Fake.urlFragment = "scene=13&curve=" + tooLong;
    OpenSharedExplore();
    TypedCurveRefusal refusal;
    if (TakeTypedCurveRefusal(refusal)) {
        EXPECT_EQ(std::string(refusal.text), "y=" + std::string(198, 'x'));
        EXPECT_EQ(std::string(refusal.error.message).find("too long"), std::string::npos);
    }
}
