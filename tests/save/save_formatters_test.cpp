/*
 * Pins the MessagePack form of the save types from both sides: exact bytes for what is written,
 * and hand-made bytes for what the readers must take or refuse. Pack and Unpack go through
 * msgpack's own conversion of each type, so the tests compare plain byte vectors and values. The
 * last test takes another route, a lookup by run-time type that hands out formatters working on
 * std::any.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "save/SaveEnvironment.h"
#include "save/SaveFormatters.h"

using namespace SystemSave;
using Key = GameInputManager::Key;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The bytes are copied out because the buffer frees its memory on return.
template <typename T>
Bytes Pack(const T& value)
{
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

// The handle owns the memory the unpacked object points into, so it has to live until as() has
// built the value. A value that does not fit T leaves as msgpack::type_error, which the tests
// below rely on.
template <typename T>
T Unpack(const Bytes& bytes)
{
    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return h.get().as<T>();
}

}  // namespace

TEST(SaveFormatters, ValuesHaveTheirMessagePackLayouts)
{
    struct Case {
        const char* what;
        Bytes packed;
        Bytes expected;
    };
    // Only one of the three maps is set, so the expected row shows both forms: nil (0xc0) for an
    // absent map, then a map of one entry (0x81) with a 64-bit key.
    KeyConfigData keys;
    keys.VPad = std::make_shared<const KeyMap>(KeyMap{{ButtonId::VPadDown, Key::GameDown}});
    // Floats take 0xca and four big-endian bytes: 1.5f is 3f c0 00 00. A whole 3.0f must not
    // shrink to the integer 0x03, nor may -0.0f lose its sign bit. Integers do take their shortest
    // form: -1 is the single byte 0xff, 1024 needs 0xcd and two bytes, and 2^32 needs 0xcf and
    // eight.
    const Case cases[] = {
        {"VPadPos", Pack(VPadPos({1.5f, -2.0f}, 0.5f)),
         {0x92, 0x92, 0xca, 0x3f, 0xc0, 0, 0, 0xca, 0xc0, 0, 0, 0, 0xca, 0x3f, 0, 0, 0}},
        {"whole and negative-zero floats stay floats", Pack(VPadPos({-0.0f, 3.0f}, 1.0f)),
         {0x92, 0x92, 0xca, 0x80, 0, 0, 0, 0xca, 0x40, 0x40, 0, 0, 0xca, 0x3f, 0x80, 0, 0}},
        {"KeyConfigData", Pack(keys), {0x93, 0xc0, 0xc0, 0x81, 0xcf, 0, 0, 0, 0x80, 0, 0, 0, 0, 0x11}},
        {"absent KeyConfigData", Pack(std::shared_ptr<KeyConfigData>()), {0xc0}},
        {"small enumeration", Pack(GBMode::AutoRotation), {0x02}},
        {"negative enumeration", Pack(Language{-1}), {0xff}},
        {"key", Pack(Key::GameSelect), {0x17}},
        {"none key", Pack(Key::None), {0xff}},
        {"button id", Pack(ButtonId::VPadA), {0xcf, 0, 0, 0, 0x01, 0, 0, 0, 0}},
        {"small button id", Pack(ButtonId::Plus), {0xcd, 0x04, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.packed, c.expected) << c.what;
    }
}

TEST(SaveFormatters, ReadersTakeAnyFittingIntegerAndToleratePartialArrays)
{
    // The value 1 arrives here as a 64-bit integer, although the writer would use one byte.
    // Readers go by the value, not by its width.
    EXPECT_EQ(Unpack<Language>({0xd3, 0, 0, 0, 0, 0, 0, 0, 1}), Language::English);
    EXPECT_EQ(Unpack<GameTitle>({0x07}), GameTitle{7});
    EXPECT_EQ(Unpack<ButtonId>({0xcf, 0, 0, 0, 0x80, 0, 0, 0, 0}), ButtonId::VPadDown);
    // The same bytes that read as a ButtonId above hold 2^39, too large for this enumeration, so
    // the reader throws instead of cutting the value down.
    EXPECT_THROW(Unpack<Language>({0xcf, 0, 0, 0, 0x80, 0, 0, 0, 0}), msgpack::type_error);
    EXPECT_THROW(Unpack<GBMode>({0xa1, 'x'}), msgpack::type_error);

    // Extra elements are skipped, missing ones stay zero.
    EXPECT_EQ(Unpack<VPadPos>({0x93, 0x92, 0x01, 0x02, 0xca, 0x40, 0, 0, 0, 0x05}), VPadPos({1.0f, 2.0f}, 2.0f));
    // Both the outer and the inner array have one element, so only the first coordinate is given.
    EXPECT_EQ(Unpack<VPadPos>({0x91, 0x91, 0x03}), VPadPos({3.0f, 0.0f}, 0.0f));
    const auto config = Unpack<std::shared_ptr<KeyConfigData>>({0x91, 0x80});
    ASSERT_TRUE(config);
    // An empty map reads as a map that is present but empty, which is not the same as the null
    // pointers of the two missing maps.
    EXPECT_TRUE(config->Dual && config->Dual->empty());
    EXPECT_EQ(config->Single, nullptr);
    EXPECT_EQ(config->VPad, nullptr);
    EXPECT_EQ(Unpack<std::shared_ptr<KeyConfigData>>({0xc0}), nullptr);
}

TEST(SaveFormatters, RecordTravelsAsAMapOf25NamedFields)
{
    SaveEnvironment::Install(nullptr);  // the default answers
    SystemSaveData d;
    d.SetDefault();
    d.GameTitle = GameTitle::Zolt3;
    d.Wtb2GameClear = GameClear::Clear;
    d.VolumeSE = 0.25f;
    const Bytes bytes = Pack(d);

    msgpack::object_handle h = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ASSERT_EQ(h.get().type, msgpack::type::MAP);
    // This has to be an ASSERT: the loop below indexes 25 entries without checking the size again.
    ASSERT_EQ(h.get().via.map.size, 25u);
    // The one-byte map header holds at most 15 entries, so 25 fields need the longer one.
    EXPECT_EQ(bytes[0], 0xde);  // map 16
    std::vector<std::string> keys;
    for (std::uint32_t i = 0; i < 25; ++i) {
        keys.push_back(h.get().via.map.ptr[i].key.as<std::string>());
    }
    // Comparing vectors fixes the order of the fields as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "SaveDataVersion", "Language", "GameVersion", "GameTitle", "GameSpeed", "GameViewSize",
                        "VPadVisible", "VPadPos", "VPadPosA", "VPadPosB", "PortraitWallpaper", "LandscapeWallpaper",
                        "GBMode", "KeyPresetDual", "KeyPresetSingle", "KeyPresetVPad", "KeyConfig", "Qrn1GameClear",
                        "Qrn2GameClear", "Qrn3GameClear", "Wtb1GameClear", "Wtb2GameClear", "Wtb3GameClear",
                        "VolumeBGM", "VolumeSE"}));

    // Read back, the fields without keys are zero or absent.
    SystemSaveData expected = d;
    // The screen fields are not among the keys above, so they cannot survive the trip and are
    // cleared in the expected record.
    expected.ScreenType = 0;
    expected.ScreenWidth = expected.ScreenHeight = 0.0f;
    EXPECT_EQ(Unpack<SystemSaveData>(bytes), expected);

    // An absent KeyConfig is nil and reads back absent; an absent map too.
    d.KeyConfig.reset();
    d.VPadPosB.reset();
    const SystemSaveData back = Unpack<SystemSaveData>(Pack(d));
    EXPECT_EQ(back.KeyConfig, nullptr);
    EXPECT_FALSE(back.VPadPosB);
    EXPECT_TRUE(back.VPadPosA);
    EXPECT_EQ(Unpack<std::shared_ptr<SystemSaveData>>({0xc0}), nullptr);
}

TEST(SaveFormatters, RecordReaderSkipsUnknownKeys)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> w(buffer);
    // The count covers key and value pairs, so it must match the three pairs packed below.
    w.pack_map(3);
    w.pack(std::string("Extra"));
    // The unknown key has a nested array as its value. The reader must step over the whole array
    // to find GameSpeed after it.
    w.pack_array(2).pack(1).pack(std::string("x"));
    w.pack(std::string("GameSpeed"));
    w.pack(1);
    w.pack(std::string("gamespeed"));  // keys match exactly
    w.pack(7);
    const SystemSaveData d = Unpack<SystemSaveData>(Bytes(buffer.data(), buffer.data() + buffer.size()));
    // Fields without a key keep what the plain constructor gives them; SetDefault plays no part
    // here.
    SystemSaveData expected;
    expected.GameSpeed = GameSpeed::x2;
    EXPECT_EQ(d, expected);
    // A key that is not a string is an error, unlike an unknown name, which is skipped.
    EXPECT_THROW(Unpack<SystemSaveData>({0x81, 0x01, 0x01}), msgpack::type_error);
}

TEST(SaveFormatters, LookupHandsOutAFormatterPerSaveType)
{
    struct Case {
        std::type_index type;
        int index;
    };
    // An index of -1 stands for a type without a formatter, for which GetFormatter returns null.
    const Case cases[] = {
        {typeid(KeyMap), 1},          {typeid(VPadPosMap), 2},   {typeid(ButtonId), 3},
        {typeid(Key), 4},             {typeid(Language), 5},     {typeid(GameClear), 16},
        {typeid(VPadPos), 19},        {typeid(KeyConfigData), 20}, {typeid(SystemSaveData), 21},
        {typeid(int), -1},            {typeid(std::string), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneratedResolverGetFormatterHelper::IndexOf(c.type), c.index) << c.type.name();
        EXPECT_EQ(GeneratedResolverGetFormatterHelper::GetFormatter(c.type) != nullptr, c.index >= 0);
    }

    const auto buttonFormatter = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(ButtonId));
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> w(buffer);
    buttonFormatter->Serialize(w, ButtonId::VPadDown);
    const msgpack::object_handle h = msgpack::unpack(buffer.data(), buffer.size());
    EXPECT_EQ(std::any_cast<ButtonId>(buttonFormatter->Deserialize(h.get())), ButtonId::VPadDown);
    // The argument travels as std::any, which does not convert: a plain int is refused even though
    // a ButtonId is a number.
    EXPECT_THROW(buttonFormatter->Serialize(w, 5), std::bad_any_cast);

    // The formatter is looked up under VPadPos but takes and returns a shared_ptr to it. That lets
    // an absent position travel as nil, and the any_cast must name the pointer type.
    const auto posFormatter = GeneratedResolverGetFormatterHelper::GetFormatter(typeid(VPadPos));
    msgpack::sbuffer nil;
    msgpack::packer<msgpack::sbuffer> n(nil);
    posFormatter->Serialize(n, std::shared_ptr<VPadPos>());
    const msgpack::object_handle hn = msgpack::unpack(nil.data(), nil.size());
    EXPECT_EQ(std::any_cast<std::shared_ptr<VPadPos>>(posFormatter->Deserialize(hn.get())), nullptr);
}
