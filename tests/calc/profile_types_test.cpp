// The table of profile types against the other lists that name the types:
// the built-up sets of the design state, the icons of the profile buttons,
// and the texts and menu items each type shows. (That every code has its
// entry, in code order, is checked where the table is compiled.)

#include "calc/profile_types.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calc/sections.h"
#include "calc/state_vars.h"
#include "calc/window.h"

namespace tamrel {
namespace {

// A type takes its dimensions from a built-up set exactly when each member
// has a set of that type, and the set holds the dimensions the type uses.
TEST(ProfileTypes, BuiltUpTypesAreThoseWithABuiltUpSet) {
  for (const ProfileTypeInfo& type : kProfileTypes) {
    SCOPED_TRACE(type.stiffText);
    for (const Member member : {Member::Stiffener, Member::RingFrame}) {
      const auto set = BuiltUpSetOf(member, type.code);
      EXPECT_EQ(!set.empty(), type.source == ProfileSource::BuiltUp);
      if (set.empty()) continue;
      std::set<Quantity> quantities;
      for (const StateVar* v : set) quantities.insert(v->quantity);
      EXPECT_TRUE(quantities.count(Quantity::H) == 1 && quantities.count(Quantity::tw) == 1);
      EXPECT_EQ(quantities.count(Quantity::B) == 1, type.usesB);
      EXPECT_EQ(quantities.count(Quantity::tf) == 1, type.usesTf);
    }
  }
}

// Each shape has its own icon on each member's button, and an icon tells
// its shape and member back.
TEST(ProfileTypes, IconsTellShapeAndMember) {
  std::set<ProfileIcon> icons;
  for (const ProfileTypeInfo& type : kProfileTypes) {
    for (const bool ring : {false, true}) {
      const ProfileIcon icon = ProfileIconFor(type.shape, ring);
      EXPECT_EQ(ShapeOfIcon(icon), type.shape) << type.stiffText;
      EXPECT_EQ(IsRingFrameIcon(icon), ring) << type.stiffText;
      icons.insert(icon);
    }
  }
  EXPECT_EQ(icons.size(), 14u);  // seven shapes, two members
}

// Every type has its list texts, caption and menu items, and no two types
// share a list text or a menu item.
TEST(ProfileTypes, EveryTypeIsNamedOnce) {
  std::set<std::string> stiffTexts, ringTexts, menuItems;
  for (const ProfileTypeInfo& type : kProfileTypes) {
    SCOPED_TRACE(type.code);
    EXPECT_STREQ(StiffProfileTypeText(type.code), type.stiffText);
    EXPECT_STREQ(RingProfileTypeText(type.code), type.ringText);
    EXPECT_TRUE(stiffTexts.insert(type.stiffText).second);
    EXPECT_TRUE(ringTexts.insert(type.ringText).second);
    EXPECT_TRUE(menuItems.insert(type.menuStiffItem).second);
    EXPECT_TRUE(menuItems.insert(type.menuRingItem).second);
    EXPECT_NE(std::string(type.menuCaption), "");
    const std::string caption =
        ProfileCaption(type.code, Variant::Int(200), Variant::Int(90), Variant(9.0f), 12.0f, '.');
    EXPECT_EQ(caption.rfind(type.captionPrefix, 0), 0u) << caption;
    EXPECT_GT(caption.size(), std::string(type.captionPrefix).size());
  }
  EXPECT_STREQ(StiffProfileTypeText(kProfileTypeCount), "");
  EXPECT_EQ(ProfileCaption(kProfileTypeCount, Variant::Int(200), Variant::Int(90), Variant(9.0f),
                           12.0f, '.'),
            "");
}

}  // namespace
}  // namespace tamrel
