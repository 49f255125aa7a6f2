/*
 * Defines the layout labels once as a macro table and expands it into the scoped enumerations of
 * Define::ViewLabel, beside the lookups that translate between types, type ids, names and numbers.
 * Code can name a control by enumerator, while a layout record holds a name or a number;
 * ComponentListData::Serialize joins the two through FindEnum, FindMember, EnumName and
 * MemberName. ViewLabel.cpp expands the same table again to build the run-time list, so both forms
 * agree. Each row ends in a backslash, so notes inside the table must be block comments: a line
 * comment would swallow the rows after it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>

// The control labels of the layouts: one enumeration per layout, each member
// a fixed 32-bit label that the layout's control table carries, and the
// fixed type id of each enumeration (also stored in the table's records).
//
// This table is the one place the numbers live. A name has one number in
// every enumeration it appears in, except NonSwitchOnly and SwitchOnly,
// which differ between GameMain and VPadEdit; no label is 0. Most numbers
// come with the layouts; the few marked "chosen" were picked here (the
// 32-bit FNV-1a hash of the name), as no layout fixes them. The MenuSound
// effect labels are also the numbers of MenuSoundView::SeType.
//
// E(enumeration, type id) starts an enumeration, L(name, label)
// is one member, EEND closes it.
#define GB_VIEW_LABELS(E, L, EEND) \
  E(Debug, -1553439571) \
    L(Button, 195668541) \
    L(VersionText, -272712885) \
  EEND \
  E(TapEffect, -1119776711) \
    L(Canvas, -1302835055)  /* chosen */ \
    L(CanvasScaler, -1513458763)  /* chosen */ \
    L(Animation, 1105431037)  /* chosen */ \
  EEND \
  E(Fade, -1639815190) \
    L(FadeImage, 1614468776)  /* chosen */ \
  EEND \
  E(Loading, 671210904) \
  EEND \
  E(Transition, -1968944968) \
    L(Anim, 1216666224)  /* chosen */ \
    L(IconImage, -1392088659)  /* chosen */ \
  EEND \
  E(Logo, 758496324) \
    L(HeadsUpImage, 419651017) \
    L(CautionImage, 1644373842) \
    L(LogoTarmImgae, -867805778) \
    L(LogoVelkinImage, 1031073407) \
    L(SkipButton, 1462320064) \
    L(CautionText, -871213581) \
  EEND \
  E(MainTitle, -1248358187) \
    L(GameStartButton, -1160181439) \
    L(GameStartButtonAnimation, 1371350938) \
    L(OptionMenuButton, -1062249502) \
    L(Cursor, -1200630846) \
    L(Logo_E, 188536076) \
    L(Logo_J, -1709086052) \
    L(LogoAnimator, -1423926591) \
    L(HideOnSwitch, 1237805146) \
    L(ShowOnlyOnSwitch, 536047288) \
    L(GameCenterButton, -70022777) \
    L(GameCenterButtonText, -1222144804) \
    L(CloudSaveButton, -2092173063) \
    L(CloudSaveButtonText, 5414400) \
    L(BG, 1273704043) \
    L(VersionText, -272712885) \
    L(LanguageSprite, -1122323190) \
    L(CopyrightText, 1250583468) \
    L(Quit, -1418159901) \
    L(MouseOver, 1290379671) \
  EEND \
  E(TitleSelect, -902165632) \
    L(TitleSelectButton, 2141748304) \
    L(TitleSelectButtonText, -439128169) \
    L(TitleSelectButtonCursor, 1865786677) \
    L(PushStartButton, 475085361) \
    L(LanguageButton, 507096581) \
    L(LanguageButtonText, -1567413440) \
    L(LanguageButtonAnimation, 1257142966) \
    L(OptionMenuButton, -1062249502) \
    L(ClearIcon, 1942717691) \
    L(TitleImage, -276668835) \
    L(LogoImage, 138742178) \
    L(LogoImageEffect, 336033898) \
    L(LanguageLButton, -1607972097) \
    L(LanguageRButton, 869247944) \
    L(ImageList, 740067955) \
    L(LogoList, -2090613843) \
    L(LogoAnimator, -1423926591) \
    L(HideOnSwitch, 1237805146) \
    L(ShowOnlyOnSwitch, 536047288) \
    L(LanguageImage, -101011752) \
    L(TitleChangeAnim, 438578032) \
    L(ButtonImageNext, 554567007) \
    L(ButtonImagePrev, 1217841383) \
    L(FlashAnimation, -438033405) \
    L(TitleSelectButton_L, 1077951091) \
    L(TitleSelectButton_R, 595408265) \
    L(JapaneseOnly, -1831490004) \
    L(EnglishOnly, -1134524953) \
    L(SwipePanel, 1694879995) \
    L(BackMainTitle, -1597048142) \
    L(TitleImageButton, -601479074) \
    L(TitleLogoButton, 1674301355) \
    L(ShowOnlyOnSteam, -520249833) \
  EEND \
  E(GameMain, 856317360) \
    L(LandscapeRoot, 490005302) \
    L(NonSwitchOnly, 726373447) \
    L(GameSpeedButton, 814525956) \
    L(LandscapeGbScreen2, 1114750717) \
    L(Root, 1700185782) \
    L(SwitchOnly, -2085198412) \
    L(GameSpeedButtonText, -2069160539) \
    L(PortraitGbScreen1, -1922557941) \
    L(ScreenSizeButtonText, -1552100526) \
    L(PrevGbScreen, -1487813629) \
    L(PortraitObjAttach, -1300977152) \
    L(PortraitRoot, -1183191380) \
    L(OptionMenuButton, -1062249502) \
    L(LandscapeWallpaperRoot, -1050358705) \
    L(OptionMenuButtonText, -1035512652) \
    L(LandscapeObjAttach, -952367761) \
    L(ScreenSizeButton, -598969794) \
    L(LandscapeGbScreen1, -132073628) \
    L(PortraitWallpaperRoot, -130795879) \
    L(BackTitleSelect, -464385627) \
    L(MouseOverLandscape, -796813565) \
    L(MouseOverPortrait, -2141496779) \
  EEND \
  E(OptionMenu, -1067483287) \
    L(MenuInOutAnimation, 334175813) \
    L(Button, 195668541) \
    L(Text, -116868709) \
    L(Cursor, -1200630846) \
    L(BackButton, -476225431) \
    L(BackButtonNoAnimation, -499992001) \
  EEND \
  E(SubMenu, -1159839797) \
    L(MenuInOutAnimation, 334175813) \
    L(MenuTop, -1806909629) \
    L(TitleText, -2052379254) \
    L(ItemTop, -654899299) \
    L(Button, 195668541) \
    L(Text, -116868709) \
    L(Cursor, -1200630846) \
    L(DecideButton, -1120050014) \
    L(BackButton, -476225431) \
    L(InOutAnimation, -1689859311) \
    L(ScrollRect, 1934923858) \
    L(NoTitle, -1479790756) \
  EEND \
  E(Dialog, 1423822146) \
    L(MainText, 1594851145) \
    L(InOutAnimation, -1689859311) \
    L(Button, 195668541) \
    L(ButtonText, 1710330262) \
    L(ButtonIcon, 2038402760) \
    L(TitleText, -2052379254) \
    L(NoTitle, -1479790756) \
    L(SteamIcon, -811357670) \
  EEND \
  E(KeyConfig, -1170616007) \
    L(TabButton, -1779321019) \
    L(TopHandheld, 32850889) \
    L(TopVPad, -204577282) \
    L(ImageHandheld, 1582622861) \
    L(ImageVPad, 2132137730) \
    L(BackButton, -476225431) \
    L(ResetButton, 1656222137) \
    L(ResetButtonDisable, 829567118) \
    L(SaveButton, 657680581) \
    L(SaveButtonDisable, 1680137696) \
    L(MenuItemTop, 1422389041) \
    L(MenuItem, -1103129197) \
    L(MenuButton, 543515497) \
    L(MenuText, 1740441015) \
    L(MenuIcon, 2066946793) \
    L(MenuIconSwitch, -1372735882) \
    L(MenuCursor, -1818027370) \
    L(SwitchIconL, -1472036189) \
    L(SwitchIconR, -880833191) \
  EEND \
  E(OpManual, 1388659423) \
    L(TabButton, -1779321019) \
    L(TopHandheld, 32850889) \
    L(TopVPad, -204577282) \
    L(ImageHandheld, 1582622861) \
    L(ImageVPad, 2132137730) \
    L(MenuItem, -1103129197) \
    L(MenuIcon, 2066946793) \
    L(MenuIconSwitch, -1372735882) \
    L(MenuText, 1740441015) \
    L(BackButton, -476225431) \
    L(PresetAButton, -1656256350) \
    L(PresetBButton, 6119571) \
    L(PresetUserButton, 49739138) \
    L(PresetACursor, 780267869) \
    L(PresetBCursor, -1281681044) \
    L(PresetUserCursor, -1322218371) \
    L(KeyConfigButton, 205756575) \
    L(SwitchIconL, -1472036189) \
    L(SwitchIconR, -880833191) \
    L(VPadImagePreset_A, -867618031) \
    L(VPadImagePreset_B, 1981299336) \
    L(VPadLeft, -1487489663) \
    L(VPadRight, -2072450369) \
    L(AnnounceText, 402666436) \
    L(AnnounceAnimation, 840901134) \
  EEND \
  E(ScrollDialog, -397787728) \
    L(CloseButton, 278467867) \
    L(ScrollRect, 1934923858) \
    L(InOutAnimation, -1689859311) \
    L(TextSmall, -1706480020) \
    L(TextMedium, -1877668270) \
    L(TextLarge, 931790912) \
    L(TitleText, -2052379254) \
    L(Content, 889813041) \
  EEND \
  E(VPadEdit, -714086534) \
    L(ReturnButton, 53613686) \
    L(PortraitLine, 338955883) \
    L(PopupDecisionText, 434715986) \
    L(LandscapeRoot, 490005302) \
    L(SaveButton, 657680581) \
    L(BtnResetText, 687399377) \
    L(LandscapePopup, 815240853) \
    L(PortraitGameScreen, 859303037) \
    L(LandscapeGbScreen2, 1114750717) \
    L(NonSwitchOnly, 1150227909) \
    L(LandscapePoint, 1275083304) \
    L(PopupSmallText, 1654667160) \
    L(ResetButton, 1656222137) \
    L(BtnSaveText, 1713151054) \
    L(LandscapeMask, 1980659807) \
    L(PopupBigText, -1948699508) \
    L(PortraitPopup, -1929529532) \
    L(BtnReturnText, -1406861040) \
    L(PopupMoveText, -1397527583) \
    L(LandscapeLine, -1334246415) \
    L(SwitchOnly, -1271155750) \
    L(PortraitRoot, -1183191380) \
    L(LandscapeGameScreen, -937563043) \
    L(PortraitMask, -767330875) \
    L(PortraitPoint, -261481479) \
    L(LandscapeGbScreen1, -132073628) \
    L(PortraitGbScreen, -656613940) \
    L(GameSpdBtnText, 538258840) \
    L(GameSizeBtnText, -1560402560) \
    L(GameOptionBtnText, -1407155759) \
    L(PresetText, 124704303) \
    L(PopupCancelText, -1468141513) \
    L(Param, -1923925147) \
  EEND \
  E(Volume, -389531970) \
    L(BackButton, -476225431) \
    L(ResetButton, 1656222137) \
    L(ResetButtonDisable, 829567118) \
    L(ItemTop, -654899299) \
    L(LR, 774008984) \
    L(Slider, 823487432) \
    L(Cursor, -1200630846) \
    L(TitleText, -2052379254) \
    L(InOutAnimation, -1689859311) \
  EEND \
  E(DebugWindow, 1074620127) \
    L(Cursor, -1200630846) \
    L(Window, -335787892) \
  EEND \
  E(MenuSound, 1995363374) \
    L(SeRoot, -1217411739)  /* chosen */ \
    L(SeCancel, -383156857) \
    L(SeCursor, 361108500) \
    L(SeDecision, -1584224833) \
    L(SeDecisionTitle, -1696262388) \
    L(Bgm, -1028138703)  /* chosen */ \
  EEND \
  E(Description, -238061333) \
    L(Text, -116868709) \
    L(Canvas, -1302835055)  /* chosen */ \
  EEND \
  E(OpManualMenu, -303794945) \
    L(TabButton, -1779321019) \
    L(BackButton, -476225431) \
    L(MenuButtonRootKeyboard, -2097571831) \
    L(MenuButtonRootController, 2023860320) \
    L(RootKeyboard, -1936704774) \
    L(RootController, -1465498166) \
    L(MenuItemKeyImage, -1054215584) \
    L(MenuItemText, 1546588972) \
    L(MenuItemCursor, -718952012) \
    L(MenuItemButton, 1726206027) \
    L(MenuItemTop, 1422389041) \
  EEND \
  E(KeyConfigSteam, 642690569) \
    L(TabButton, -1779321019) \
    L(BackButton, -476225431) \
    L(ResetButton, 1656222137) \
    L(SaveButton, 657680581) \
    L(MenuItemRootKeyboard, -90641144) \
    L(MenuItemRootController, 1023605693) \
    L(RootKeyboard, -1936704774) \
    L(RootController, -1465498166) \
    L(MenuItemTop, 1422389041) \
    L(MenuItemKeyImage, -1054215584) \
    L(MenuItemText, 1546588972) \
    L(MenuItemButton, 1726206027) \
    L(MenuItemCursor, -718952012) \
    L(DialogTop, 1541038748) \
    L(DialogAnim, 1283203552) \
    L(DialogText, -792788548) \
    L(ResetButtonDisable, 829567118) \
    L(SaveButtonDisable, 1680137696) \
    L(RootVPad, 929942606) \
    L(ImageVPad, 2132137730) \
    L(MenuVPadIcon, 801105018) \
    L(MenuVPadCursor, 912769964) \
    L(MenuVPadSwitchIcon, -1235061294) \
    L(MenuVPadButton, -2052998573) \
    L(MenuVPadText, 858913572) \
    L(MenuVPadTop, 428199092) \
    L(DialogButton, 2000152876) \
  EEND \

namespace Define {

// Holds no data of its own: the enumerations are nested types and the functions are static. A new
// label needs only a row in the table. Changing a row affects stored layouts, which may carry
// either form: after a rename, reading the old name fails, and after a change of number, a record
// stored by number keeps the old one and no longer matches the enumerator. Removing a row makes
// its name unreadable, while its number still loads and is written back as a number.
class ViewLabel {
public:
// Opens a scoped enumeration, so the same member name can stand in several of them: Cursor is in
// MainTitle, OptionMenu and SubMenu, among others. The scope also means that a member does not
// convert to std::int32_t by itself and needs a static_cast before it is passed as a label. Id is
// dropped in this expansion; it goes into the list in ViewLabel.cpp.
#define GB_VL_E(Enum, Id) enum class Enum : std::int32_t {
// The value must fit a signed 32-bit integer or the enumerator does not compile, so an unsigned
// hash above 2147483647 is entered minus 4294967296: 3077555557 becomes -1217411739, the number of
// SeRoot.
#define GB_VL_L(Name, Value) Name = Value,
// Takes no arguments, as the table writes EEND without parentheses. An enumeration with no rows
// still compiles: Loading gets an empty body and remains a type of its own, which ToHash can tell
// from the others.
#define GB_VL_END };
    // The Fade rows, for example, become an enum class Fade with the single member FadeImage =
    // 1614468776. The three helper macros are undefined right after, which lets ViewLabel.cpp
    // define the same names with other bodies for its own pass.
    GB_VIEW_LABELS(GB_VL_E, GB_VL_L, GB_VL_END)
#undef GB_VL_E
#undef GB_VL_L
#undef GB_VL_END

    struct Member {
        // In the members that the lookups return, this points at the string literal made from the
        // row's name, so it stays valid for the whole run and matches the enumerator's spelling.
        std::string_view name;
        // The enumerator's value as a plain integer, the form ComponentListData::label has, so the
        // two compare without a cast.
        std::int32_t label;
    };

    // The type id of a label enumeration; 0 for any other type.
    static std::int32_t ToHash(const std::type_info& type);
    // E is the enumeration itself, not one of its members: with GameMain the result is 856317360,
    // with int it is 0.
    template <class E>
    static std::int32_t ToHash()
    {
        // The other overload searches the list at run time, so the result cannot be used as a
        // constant expression.
        return ToHash(typeid(E));
    }
    // The label enumeration of a type id; none for any other number.
    static const std::type_info* ToType(std::int32_t hash);

    // For layout files: the enumeration's name and members by type id.
    static std::string_view EnumName(std::int32_t hash);
    // The match is exact and case-sensitive: GameMain gives 856317360, gamemain gives 0. Zero can
    // mean none because no enumeration in the table has that id, and a new one must not take it.
    static std::int32_t FindEnum(std::string_view name);  // 0 when there is none
    // Empty both for an unknown id and for an enumeration without members, such as Loading, so
    // emptiness does not show whether the id exists; a null from ToType or an empty view from
    // EnumName does. The span refers to the shared list, in declaration order, and the caller owns
    // nothing.
    static std::span<const Member> Members(std::int32_t hash);
    // Only the given enumeration is searched: Cursor gives nothing under the id of GameMain,
    // although MainTitle has a member of that name.
    static std::optional<std::int32_t> FindMember(std::int32_t hash, std::string_view name);
    // The reverse of FindMember: 195668541 gives Button under OptionMenu, but an empty view under
    // GameMain, which has no such label. If two rows of one enumeration shared a number, both
    // would read back as the earlier name.
    static std::string_view MemberName(std::int32_t hash, std::int32_t label);
    // Every type id, in declaration order.
    static std::span<const std::int32_t> TypeIds();
};

}  // namespace Define
