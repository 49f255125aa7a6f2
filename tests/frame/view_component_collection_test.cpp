// The control table: which list answers, the lower bound by signed label,
// the reverse map, label-index equality and the table in the layout format.
#include "frame/ViewComponentCollection.h"
#include "frame/ViewLabel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/platform/UiFixture.h"

namespace {

using platform::GameObject;
using platform::Object;
using VCC = ViewComponentCollection;
using O = VCC::Orientation;

// Makes records that carry a label and an empty component list, in the order given. Nothing sorts
// them here, so a caller that searches the result has to pass its labels in ascending signed
// order.
std::vector<VCC::ComponentListData> Records(std::initializer_list<std::int32_t> labels)
{
    std::vector<VCC::ComponentListData> list;
    for (std::int32_t l : labels) list.push_back(VCC::ComponentListData{0, l, {}});
    return list;
}

TEST(ComponentCollectionTest, LowerBoundBySignedLabel)
{
    const auto list = Records({-5, 3, 9});
    struct Case {
        std::int32_t label;
        // The index of the first record whose label is not below the searched one, or the list's
        // size when all labels are below it.
        int position;
    } cases[] = {{4, 2}, {-5, 0}, {10, 3}, {-6, 0}, {3, 1}, {9, 2}, {INT32_MIN, 0}, {INT32_MAX, 3}};
    // With labels -5, 3, 9, searching 4 passes -5 and 3 and stops at 9, giving 2. Searching 10
    // gives 3, one past the end, so a position has to be checked before it is used as an index.
    // The two INT32 limits would expose a comparison done by subtraction, which overflows there.
    for (const Case& c : cases) EXPECT_EQ(VCC::ComponentCollection::SearchNear(c.label, &list), c.position) << c.label;
    const auto empty = Records({});
    // An empty list and a null list both give 0, the same answer as a hit on the first record, so
    // the position alone does not tell whether the label was found.
    EXPECT_EQ(VCC::ComponentCollection::SearchNear(4, &empty), 0);
    EXPECT_EQ(VCC::ComponentCollection::SearchNear(4, nullptr), 0);

    VCC::ComponentCollection c;
    c.componentList = list;
    // The lower bound for 4 is position 2, but the record there holds 9. The exact search
    // therefore has to compare the label again and answer -1.
    EXPECT_EQ(c.Search(4, O::Both), -1);
    EXPECT_EQ(c.Search(-5, O::Both), 0);
    EXPECT_EQ(c.Search(9, O::Both), 2);
    // Compared as unsigned, -1 would be 4294967295 and this list would be out of order for a
    // binary search.
    c.componentList = Records({-1, 1});  // signed: -1 sorts first
    EXPECT_EQ(c.Search(-1, O::Both), 0);
    // Label 1 does have a record, only without components: the count is 0 and index 0 is already
    // out of range, which gives null.
    EXPECT_EQ(c.GetCount(1, O::Both), 0);
    EXPECT_EQ(c.Get(1, O::Both, 0), nullptr);
}

TEST(ComponentCollectionTest, WhichListAnswersAnOrientation)
{
    VCC::ComponentCollection c;
    c.componentList = Records({7});
    EXPECT_EQ(c.GetListDatas(O::Landscape), &c.componentList);  // one arrangement: the shared list for all
    EXPECT_EQ(c.GetListDatas(O::Portrait), &c.componentList);
    // Filling one orientation list is enough to switch both orientations away from the shared
    // list. Portrait then gets its own empty list with no fallback, so label 7 is lost for it
    // although the shared list still holds it.
    c.landscapeComponentList = Records({7});
    EXPECT_EQ(c.GetListDatas(O::Portrait), &c.portraitComponentList);  // two: the empty portrait list
    EXPECT_EQ(c.Search(7, O::Portrait), -1);
    EXPECT_EQ(c.Search(7, O::Landscape), 0);
    EXPECT_EQ(c.GetListDatas(O::Both), &c.componentList);
    // A value outside the enumeration yields null instead of the shared list, so the returned
    // pointer can be null.
    EXPECT_EQ(c.GetListDatas(static_cast<O>(5)), nullptr);
}

TEST(LabelIndexTest, BothMatchesEitherOrientationButTheRelationIsNotTransitive)
{
    const VCC::LabelIndex both{7, 0, O::Both}, portrait{7, 0, O::Portrait}, landscape{7, 0, O::Landscape};
    EXPECT_EQ(both, portrait);
    EXPECT_EQ(both, landscape);
    EXPECT_NE(portrait, landscape);
    EXPECT_NE(both, (VCC::LabelIndex{7, 1, O::Both}));
    EXPECT_NE(both, (VCC::LabelIndex{8, 0, O::Both}));
    // Equal keys must have equal hashes. Both equals Portrait and also Landscape, so all three
    // need the same hash, even though the last two differ from each other. Mixing the orientation
    // into the hash would break this.
    EXPECT_EQ(both.Hash(), portrait.Hash());
    EXPECT_EQ(both.Hash(), landscape.Hash());
}

class CollectionLayoutTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The layouts built below name ViewComponentCollection as a component type, so
        // registration has to come before the first Build.
        RegisterFrameComponents();
    }
};

// Button labels of the Dialog enumeration: Button 195668541, MainText 1594851145.
const char* kTable = R"({"root": {"name": "Root", "components": [{"type": "ViewComponentCollection",
    "landscapeRoot": "L", "portraitRoot": "P",
    "components": {
      "shared": [{"enum": "Dialog", "label": "MainText", "components": ["L/Text:Text", "P/Text:Text"]},
                 {"enum": "Dialog", "label": "Button", "components": ["L/B0:Button", "L/B1:Button", "P/B0:Button", "Extra:Button"]}],
      "landscape": [{"enum": "Dialog", "label": "Button", "components": ["L/B0:Button", "L/B1:Button"]}],
      "portrait": [{"enum": "Dialog", "label": "Button", "components": ["P/B0:Button"]},
                   {"enum": "Dialog", "label": "MainText", "components": ["P/Text:Text"]}]}}],
  "children": [
    {"name": "L", "components": [{"type": "Canvas"}], "children": [
      {"name": "Text", "components": [{"type": "Text"}]}, {"name": "B0", "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "B1", "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "P", "components": [{"type": "Canvas"}], "children": [
      {"name": "Text", "components": [{"type": "Text"}]}, {"name": "B0", "components": [{"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Extra", "components": [{"type": "Button"}]},
    {"name": "Loose", "components": [{"type": "Button"}]}]}})";

TEST_F(CollectionLayoutTest, LookupsPerOrientationAndTheReverseMap)
{
    GameObject* root = Build(kTable);
    auto* table = root->GetComponent<VCC>();
    const int button = 195668541, mainText = 1594851145;
    auto* lb1 = At<platform::ui::Button>(root, "L/B1");
    auto* pb0 = At<platform::ui::Button>(root, "P/B0");
    EXPECT_EQ(table->LandscapeRoot(), At<platform::ui::Canvas>(root, "L"));
    // The index counts within the record of the asked orientation. The landscape Button record is
    // L/B0, L/B1, so 1 is L/B1. P/B0 is 0 in the portrait record, though it stands at 2 in the
    // shared one.
    EXPECT_EQ(table->GetComponent<platform::ui::Button>(button, O::Landscape, 1), lb1);
    EXPECT_EQ(table->GetComponent<platform::ui::Button>(button, O::Portrait, 0), pb0);
    EXPECT_EQ(table->GetComponent<platform::ui::Button>(button, O::Portrait, 1), nullptr);  // beyond the record
    EXPECT_EQ(table->GetComponent<platform::ui::Text>(button, O::Both), nullptr);          // of another kind
    EXPECT_EQ(table->GetComponents<platform::ui::Button>(button, O::Both).size(), 4u);
    // The shared list has two MainText components, but it is not consulted once orientation lists
    // exist.
    EXPECT_EQ(table->components->GetCount(mainText, O::Landscape), 0);  // not in the landscape list
    EXPECT_EQ(table->components->GetCount(mainText, O::Portrait), 1);
    // Sorted by label on reading, whatever the file's order.
    EXPECT_EQ(table->components->portraitComponentList.front().label, button);

    struct Case {
        const char* path;
        // What Contains must write. P/B0 gets index 0 from the portrait record, not 2 from the
        // shared one; Extra gets 3 because L/B0, L/B1 and P/B0 precede it in the shared record.
        VCC::LabelIndex expected;
        bool found;
    } cases[] = {
        {"L/B1", {button, 1, O::Landscape}, true},  // its orientation list wins over the shared one
        {"P/B0", {button, 0, O::Portrait}, true},
        {"Extra", {button, 3, O::Both}, true},      // only in the shared list
        {"Loose", {0, 0, O::Both}, false},
    };
    for (const Case& c : cases) {
        // Starts with 99s, which no case expects, so the Loose case proves that a miss resets the
        // result instead of leaving it untouched.
        VCC::LabelIndex li{99, 99, O::Landscape};
        EXPECT_EQ(table->Contains(At<platform::ui::Button>(root, c.path), li), c.found) << c.path;
        EXPECT_EQ(li.label, c.expected.label) << c.path;
        EXPECT_EQ(li.index, c.expected.index) << c.path;
        EXPECT_EQ(li.orientation, c.expected.orientation) << c.path;
    }
    VCC::LabelIndex none{1, 1, O::Portrait};
    // Null counts as a miss and clears the result in the same way.
    EXPECT_FALSE(table->Contains(nullptr, none));
    EXPECT_EQ(none.label, 0);

    const auto buttons = table->GetTypeList<platform::ui::Button>(O::Landscape);
    // Stops the test on a wrong size, since the next lines read element 1.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].index, 1);
    EXPECT_EQ(buttons[1].orientation, O::Landscape);
}

TEST_F(CollectionLayoutTest, ATableWithoutComponentsAnswersNothing)
{
    GameObject* root = Build(R"({"root": {"name": "Root", "components": [{"type": "ViewComponentCollection"}]}})");
    auto* table = root->GetComponent<VCC>();
    // Without a "components" entry in the layout this member stays empty, so each lookup has to
    // test it before use and answer null or false.
    EXPECT_FALSE(table->components);
    EXPECT_EQ(table->GetComponent<platform::ui::Button>(1, O::Both), nullptr);
    EXPECT_EQ(table->GetComponentsRaw(1, O::Both), nullptr);
    VCC::LabelIndex li;
    EXPECT_FALSE(table->Contains(root, li));
}

TEST_F(CollectionLayoutTest, BadTablesAreRefused)
{
    struct Case {
        const char* records;
        // Only a fragment of the exception's text; the rest of the wording may change freely.
        const char* message;
    } cases[] = {
        {R"([{"enum": "Dialog", "label": "Nope", "components": []}])", "no label \"Nope\""},
        {R"([{"enum": "Sprockets", "label": 1, "components": []}])", "no label enumeration \"Sprockets\""},
        {R"([{"label": 5, "components": []}, {"label": 5, "components": []}])", "has two records"},
    };
    for (const Case& c : cases) {
        // The records are spliced in as the shared list. The closing text ends, in order, the
        // table, the component, the component array, the root and the document.
        const std::string json = std::string(R"({"root": {"name": "R", "components": [{"type": "ViewComponentCollection",
            "components": {"shared": )") + c.records + "}}]}}";
        try {
            Build(json);
            // Reached only when Build accepted a bad table. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << c.records;
        } catch (const platform::SerializationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(CollectionLayoutTest, ATableWrittenBackNamesItsLabelsAndAClonedTablePointsIntoTheClone)
{
    GameObject* root = Build(kTable);
    const platform::Json written = platform::WriteLayout(root);
    // The layout lists MainText first, yet Button is written first: reading sorted the records,
    // and 195668541 is below 1594851145. The label goes out by name again, not as its number.
    const auto& record = written["root"]["components"][0]["components"]["shared"][0];
    EXPECT_EQ(record["enum"], "Dialog");
    EXPECT_EQ(record["label"], "Button");

    GameObject* copy = platform::Instantiate(root, nullptr);
    auto* table = copy->GetComponent<VCC>();
    // Cloning has to redirect the table's references to the matching objects under the copy;
    // references kept as they were would still lead to the first tree.
    EXPECT_EQ(table->GetComponent<platform::ui::Button>(195668541, O::Landscape, 1), At<platform::ui::Button>(copy, "L/B1"));
    VCC::LabelIndex li;
    EXPECT_FALSE(table->Contains(At<platform::ui::Button>(root, "L/B1"), li));  // the original's are not the copy's
}

}  // namespace
