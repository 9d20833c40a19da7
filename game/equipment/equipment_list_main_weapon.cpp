/*
 * Holds stat and artwork rows for main weapons as read-only data, with no lookup or combat logic
 * of its own. Each function builds its table on the first call and hands back that same table on
 * later ones, so nothing is built until asked for and callers share one copy. A row mixes
 * hand-entered numbers with artwork paths, which the folder helper makes from bare names. Keys
 * differ between kinds, and even between rows of one kind, so a reader must allow for an absent
 * key. The functions don't call each other and need no set order.
 */
#include "game/equipment/equipment_list_main_weapon.h"

#include "game/equipment/catalogue_row.h"

namespace sandtable::EquipmentListMainWeapon {

using catalogue_row::rgb;
using engine::Dictionary;

namespace {
// The sprite, icon and missile calls in this file all go through this one object, so changing its
// folder name affects them together; the ballista path written out in full in TH_CROSSBOW_LIST
// would not follow. Being constexpr, it is ready before any run-time initialisation, so a table
// can be built even if a static object in another source file asks for it during start-up. The
// unnamed namespace keeps it private to this source file.
constexpr catalogue_row::SkinFolder main_weapon("mainWeapon");
}  // namespace

// The uid is a row's identity; zh_name is not, since oh_sword_0004 and oh_sword_0005 share one
// name yet differ in atk (100 against 79) and price (20000 against 800). Look swords up by uid,
// and give a new row an unused one. Both hit ratios are 0.8 in every sword row, so the pair leaves
// no spread, unlike the bows. The two ranges are separate figures: want_attack_range is 200
// throughout, while attack_range runs from 23 to 30.
const Dictionary& OH_SWORD_LIST() {
  // A static local is built once even if several threads make the first call together, and if
  // building it throws, the next call tries again. The number in a uid doesn't tell which sprite
  // the row uses: oh_sword_0006 takes sprite oh_sword_0003 with its own surface icon and a grey of
  // 0.4 per channel, and oh_sword_0007 takes sprite oh_sword_0005. Renaming or removing a sprite
  // therefore means searching for its name across all rows, not just the row with the same number.
  static const Dictionary table{
    {"oh_sword_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "默认武器"}, {"atk", 30}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.0}, {"crit_atk_ratio", 0.0}, {"want_attack_range", 200}, {"attack_range", 23},
        {"weight", 5.0}, {"price", 0}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_sword_0001")},
    }},
    {"oh_sword_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁长剑"}, {"atk", 80}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 10.0}, {"price", 10000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0002")},
    }},
    {"oh_sword_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "单手剑"}, {"atk", 55}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 1.5}, {"price", 100}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0003")},
    }},
    {"oh_sword_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵军刀"}, {"atk", 100}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 2.0}, {"price", 20000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0004")},
    }},
    {"oh_sword_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵军刀"}, {"atk", 79}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 2.0}, {"price", 800}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0004")},
        {"surface_path", main_weapon.icon("oh_sword_surface_0004")},
    }},
    {"oh_sword_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁剑"}, {"atk", 63}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 1.5}, {"price", 300}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0003")},
        {"surface_path", main_weapon.icon("oh_sword_surface_0006")}, {"color", rgb(0.4, 0.4, 0.4)},
    }},
    {"oh_sword_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆长剑"}, {"atk", 71}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 30},
        {"weight", 1.5}, {"price", 600}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_sword_0005")},
        {"surface_path", main_weapon.icon("oh_sword_surface_0007")},
    }},
  };
  // Returning a reference is valid because the static table outlives the call. Callers should bind
  // it to a const reference; plain auto would drop both the const and the reference and make a
  // separate Dictionary object.
  return table;
}

const Dictionary& TH_SWORD_LIST() {
  // th_sword_0002 and th_sword_0003 draw on one sprite and are told apart by surface icon, with a
  // pale pink, rgb(0.96, 0.82, 0.87), added to the second. Colour components in these tables are
  // fractions, not 0 to 255 values. From there on uid and sprite numbers part: th_sword_0004 uses
  // sprite th_sword_0003.
  static const Dictionary table{
    {"th_sword_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "双手剑"}, {"atk", 100}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 2.5}, {"price", 150}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_sword_0001")},
    }},
    {"th_sword_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "双手大剑"}, {"atk", 115}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 3.0}, {"price", 300}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_sword_0002")},
        {"surface_path", main_weapon.icon("th_sword_surface_0002")},
    }},
    {"th_sword_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝双手大剑"}, {"atk", 130}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 3.0}, {"price", 600}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_sword_0002")},
        {"surface_path", main_weapon.icon("th_sword_surface_0003")}, {"color", rgb(0.96, 0.82, 0.87)},
    }},
    {"th_sword_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "宽刃大剑"}, {"atk", 145}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 30},
        {"weight", 5.0}, {"price", 1000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_sword_0003")},
        {"surface_path", main_weapon.icon("th_sword_surface_0004")},
    }},
  };
  return table;
}

// Row order follows neither strength nor price: the first axe has atk 100 and price 10000, the
// second atk 50 and price 100. Code that wants the cheapest or weakest axe has to compare the
// values rather than take the first row. From oh_axe_0002 on, both figures do rise together, up to
// atk 80 and price 1000.
const Dictionary& OH_AXE_LIST() {
  // Sprite oh_axe_0001 serves three rows, oh_axe_0001, oh_axe_0003 and oh_axe_0004, so a change to
  // that image shows in all of them. Icon numbers need the same care as sprite numbers:
  // oh_axe_0003 takes oh_axe_surface_0001, while oh_axe_0004 takes the icon with its own number.
  static const Dictionary table{
    {"oh_axe_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "短玄铁斧"}, {"atk", 100}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 20},
        {"weight", 10.0}, {"price", 10000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_axe_0001")},
    }},
    {"oh_axe_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "单手斧"}, {"atk", 50}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 1.5}, {"price", 100}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_axe_0002")},
    }},
    {"oh_axe_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "骑士斧"}, {"atk", 57}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 2.0}, {"price", 300}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_axe_0001")},
        {"surface_path", main_weapon.icon("oh_axe_surface_0001")},
    }},
    {"oh_axe_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁骑士斧"}, {"atk", 71}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 2.0}, {"price", 600}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_axe_0001")},
        {"surface_path", main_weapon.icon("oh_axe_surface_0004")}, {"color", rgb(0.5, 0.5, 0.5)},
    }},
    {"oh_axe_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "镶金骑士斧"}, {"atk", 80}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 25},
        {"weight", 2.0}, {"price", 1000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_axe_0003")},
        {"surface_path", main_weapon.icon("oh_axe_surface_0005")},
    }},
  };
  // The rows carry no uid field of their own; the uid is only the outer key. Code that passes a
  // single row on must pass the key too if the receiver has to know which axe it is.
  return table;
}

// These outreach the one-handed axes, with attack_range 35 against 20 to 25, though
// want_attack_range is 200 for both kinds. Critical chance isn't uniform here: th_axe_0003 has
// 0.12 where the other three have 0.1, so it can't be lifted out as one value for the kind.
const Dictionary& TH_AXE_LIST() {
  // The four rows use two sprites in pairs, the first two on th_axe_0001 and the last two on
  // th_axe_0002; in each pair the second row adds a grey of 0.5 per channel. The description key
  // occurs in th_axe_0004 and nowhere else in these weapon tables, so a reader showing item text
  // needs a path for rows without it.
  static const Dictionary table{
    {"th_axe_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "双手斧"}, {"atk", 90}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 2.5}, {"price", 150}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("th_axe_0001")},
    }},
    {"th_axe_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "骑士双手斧"}, {"atk", 103}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 3.0}, {"price", 400}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("th_axe_0001")},
        {"surface_path", main_weapon.icon("th_axe_surface_0002")}, {"color", rgb(0.5, 0.5, 0.5)},
    }},
    {"th_axe_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝的双手斧"}, {"atk", 117}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.12}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 2.5}, {"price", 800}, {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("th_axe_0002")},
        {"surface_path", main_weapon.icon("th_axe_surface_0003")},
    }},
    {"th_axe_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "咬人鲨"}, {"atk", 128}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 35},
        {"weight", 3.0}, {"price", 1500}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_axe_0002")},
        {"surface_path", main_weapon.icon("th_axe_surface_0004")}, {"color", rgb(0.5, 0.5, 0.5)},
        {"description", "这锯齿般的斧刃..."},
    }},
  };
  return table;
}

// Bows have a real hit spread, such as 0.3 to 0.6, where the melee kinds give one value twice.
// Both ranges come from the shared constant, so changing it moves every bow, crossbow and firelock
// together; a bow with its own reach needs a literal in its row. shot_count appears only in the
// ranged kinds, and place_hold_num is 2 here, as for the hand crossbows, against 1 for the
// firelocks.
const Dictionary& TH_BOW_LIST() {
  // th_bow_0001 stands apart from the rest: hit ratio 0.4 to 0.7, critical pair 0.1 and 2.0, and
  // 80 shots, where the others have 0.3 to 0.6, 0.05 and 3.0, and 35 or 40 shots. It shares both
  // zh_name and sprite with th_bow_0003, whose atk is 69 rather than 120, so neither name nor
  // image can identify a bow. th_bow_0005 uses that sprite too, darkened by a grey of 0.5.
  static const Dictionary table{
    {"th_bow_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "棕木长弓"}, {"atk", 120}, {"hit_ratio_min", 0.4}, {"hit_ratio_max", 0.7},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 5.0}, {"price", 5000}, {"shot_count", 80},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_bow_0001")},
    }},
    {"th_bow_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "弓箭"}, {"atk", 60}, {"hit_ratio_min", 0.3}, {"hit_ratio_max", 0.6},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 2.5}, {"price", 200}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_bow_0002")},
    }},
    {"th_bow_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "棕木长弓"}, {"atk", 69}, {"hit_ratio_min", 0.3}, {"hit_ratio_max", 0.6},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 2.5}, {"price", 500}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_bow_0001")},
        {"surface_path", main_weapon.icon("th_bow_surface_0001")},
    }},
    {"th_bow_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝长弓"}, {"atk", 78}, {"hit_ratio_min", 0.3}, {"hit_ratio_max", 0.6},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 3.0}, {"price", 1000}, {"shot_count", 40},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_bow_0003")},
        {"surface_path", main_weapon.icon("th_bow_surface_0004")}, {"color", rgb(0.79, 0.56, 0.52)},
    }},
    {"th_bow_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "黑木长弓"}, {"atk", 87}, {"hit_ratio_min", 0.3}, {"hit_ratio_max", 0.6},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 2.5}, {"price", 1200}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_bow_0001")},
        {"surface_path", main_weapon.icon("th_bow_surface_0005")}, {"color", rgb(0.5, 0.5, 0.5)},
    }},
  };
  // No bow row has throw_texture_path, so code that draws the arrow can't take it from this table
  // and must get its image by another route.
  return table;
}

// Lances carry want_attack_range 300, against 200 for the swords, axes and poles, with
// attack_range between 40 and 50. The ratio paired with crit_prob is 2.0 except in oh_lance_0003,
// which has 1.5, so read it from the row rather than assume it. The heaviest rows, at weight 10.0,
// are also the dearest, from 8000 to 20000; the others weigh 4.0 to 5.0 and cost at most 1500.
const Dictionary& OH_LANCE_LIST() {
  // Four rows, oh_lance_0002, 0003, 0005 and 0008, share the sprite oh_lance_0003g and rely on
  // colour to differ; the trailing g belongs to the name and must be kept. oh_lance_0003 and
  // oh_lance_0005 also share icon and colour, so they look alike yet have atk 60 and 70. The
  // reverse holds for oh_lance_0005 and oh_lance_0007: same name and same numbers, different
  // artwork. Rebalancing one of that last pair means editing both if they are to stay equal.
  static const Dictionary table{
    {"oh_lance_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "玄铁骑枪"}, {"atk", 120}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 50},
        {"weight", 10.0}, {"price", 10000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0001")},
    }},
    {"oh_lance_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆骑枪"}, {"atk", 120}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 45},
        {"weight", 10.0}, {"price", 8000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0003g")}, {"color", rgb(0.91, 0.49, 0.63)},
    }},
    {"oh_lance_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "轻型骑枪"}, {"atk", 60}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 1.5}, {"want_attack_range", 300}, {"attack_range", 45},
        {"weight", 5.0}, {"price", 1000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0003g")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0003")}, {"color", rgb(0.97, 0.84, 0.65)},
    }},
    {"oh_lance_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "斯瓦罗格翼骑兵骑枪"}, {"atk", 140}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.25}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 50},
        {"weight", 10.0}, {"price", 20000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0004")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0004")},
    }},
    {"oh_lance_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "骑枪"}, {"atk", 70}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 45},
        {"weight", 4.5}, {"price", 200}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0003g")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0003")}, {"color", rgb(0.97, 0.84, 0.65)},
    }},
    {"oh_lance_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "硬棕木骑枪"}, {"atk", 80}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 45},
        {"weight", 4.5}, {"price", 400}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0004")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0006")}, {"color", rgb(0.75, 0.75, 0.75)},
    }},
    {"oh_lance_0007", Dictionary{
        {"en_name", ""}, {"zh_name", "骑枪"}, {"atk", 70}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 45},
        {"weight", 4.5}, {"price", 200}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0001")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0007")},
    }},
    {"oh_lance_0008", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝战斗女仆骑枪"}, {"atk", 91}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 40},
        {"weight", 4.0}, {"price", 800}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0003g")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0002")}, {"color", rgb(0.97, 0.79, 0.85)},
    }},
    {"oh_lance_0009", Dictionary{
        {"en_name", ""}, {"zh_name", "蓝色条纹皇家骑枪"}, {"atk", 100}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 40},
        {"weight", 5.0}, {"price", 1500}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_lance_0005")},
        {"surface_path", main_weapon.icon("oh_lance_surface_0009")},
    }},
  };
  // Icon numbers follow no fixed link to the uid: oh_lance_0008 uses oh_lance_surface_0002, while
  // oh_lance_0002 has no surface_path at all. Don't derive an icon name from the uid; read the
  // stored path.
  return table;
}

// Both firelocks hold the same numbers, atk 180, price 5000, 50 shots and so on, and differ only
// in name and sprite. The choice between them is one of looks, and it stays so only while a change
// to one row is made in the other as well.
const Dictionary& OH_FIRELOCK_LIST() {
  // The ranged weapons are split by hit spread as well as attack: firelocks run from 0.5 to 0.8,
  // above the 0.4 to 0.7 of the hand crossbows. They have no surface_path, so a reader that
  // prefers that icon must cope without it here.
  static const Dictionary table{
    {"oh_firelock_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "长管燧发枪"}, {"atk", 180}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 8.0}, {"price", 5000}, {"shot_count", 50},
        {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_firelock_0001")},
    }},
    {"oh_firelock_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "燧发枪"}, {"atk", 180}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 8.0}, {"price", 5000}, {"shot_count", 50},
        {"place_hold_num", 1}, {"texture_path", main_weapon.sprite("oh_firelock_0002")},
    }},
  };
  return table;
}

// Critical chance is 0.2 in each row, twice the 0.1 that the two-handed swords have, and
// attack_range is 40 against their 35. The lower atk, 50 to 72 against 100 to 145, sits on the
// other side of that balance, so raising it alone would shift the kinds against each other.
const Dictionary& OH_POLE_LIST() {
  // Two sprites cover four rows. oh_pole_0002 and oh_pole_0004 are the 0.5 grey forms of the rows
  // just before them, each with more atk and a higher price at the same weight: 50 to 57 at weight
  // 2.5, then 65 to 72 at weight 3.0.
  static const Dictionary table{
    {"oh_pole_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "单手长矛"}, {"atk", 50}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 40},
        {"weight", 2.5}, {"price", 100}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_pole_0001")},
    }},
    {"oh_pole_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁长矛"}, {"atk", 57}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 40},
        {"weight", 2.5}, {"price", 300}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_pole_0001")},
        {"surface_path", main_weapon.icon("oh_pole_surface_0002")}, {"color", rgb(0.5, 0.5, 0.5)},
    }},
    {"oh_pole_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "重长矛"}, {"atk", 65}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 40},
        {"weight", 3.0}, {"price", 600}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_pole_0002")},
        {"surface_path", main_weapon.icon("oh_pole_surface_0003")},
    }},
    {"oh_pole_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁重长矛"}, {"atk", 72}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 40},
        {"weight", 3.0}, {"price", 1000}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_pole_0002")},
        {"surface_path", main_weapon.icon("oh_pole_surface_0004")}, {"color", rgb(0.5, 0.5, 0.5)},
    }},
  };
  // Callers may keep this reference for as long as they run before static objects are destroyed at
  // program exit; a destructor of another static object should not count on the table still being
  // there.
  return table;
}

// An attack_range of 75 is the longest among the melee kinds; the next are the lances at 50. The
// first three rows pay for it with a hit ratio of 0.75 instead of the usual melee 0.8, and
// th_pole_0004 is back at 0.8. The ratio therefore has to be read per row.
const Dictionary& TH_POLE_LIST() {
  // th_pole_0001 and th_pole_0002 share a sprite, the second in a grey of 0.4. After them the
  // numbers shift by one: th_pole_0003 takes sprite th_pole_0002 and th_pole_0004 takes
  // th_pole_0003. Icons do keep the uid's number.
  static const Dictionary table{
    {"th_pole_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "双手长矛"}, {"atk", 65}, {"hit_ratio_min", 0.75}, {"hit_ratio_max", 0.75},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 75},
        {"weight", 4.0}, {"price", 200}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("th_pole_0001")},
    }},
    {"th_pole_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁双手长矛"}, {"atk", 74}, {"hit_ratio_min", 0.75}, {"hit_ratio_max", 0.75},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 75},
        {"weight", 5.0}, {"price", 500}, {"texture_path", main_weapon.sprite("th_pole_0001")},
        {"surface_path", main_weapon.icon("th_pole_surface_0002")}, {"color", rgb(0.4, 0.4, 0.4)},
    }},
    {"th_pole_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "精锐军双手长矛"}, {"atk", 87}, {"hit_ratio_min", 0.75}, {"hit_ratio_max", 0.75},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 75},
        {"weight", 5.0}, {"price", 1000}, {"texture_path", main_weapon.sprite("th_pole_0002")},
        {"surface_path", main_weapon.icon("th_pole_surface_0003")},
    }},
    {"th_pole_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "爱丽丝双手长矛"}, {"atk", 92}, {"hit_ratio_min", 0.8}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.2}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 200}, {"attack_range", 75},
        {"weight", 5.5}, {"price", 1500}, {"texture_path", main_weapon.sprite("th_pole_0003")},
        {"surface_path", main_weapon.icon("th_pole_surface_0004")},
    }},
  };
  return table;
}

// Not every row is a full weapon. The first, th_crossbow_special0001, has names and a projectile
// image but no atk, price, weight or texture_path, so a loop that builds a shop list or sums up
// stats has to test for those keys before using them. Its uid also lacks the underscore before the
// digits, which matters to code that splits uids on that character.
const Dictionary& TH_CROSSBOW_LIST() {
  // The special row writes its projectile path out in full because it lies under a machine folder,
  // outside what the helper is set up for. Of the hand crossbows, only th_crossbow_0003 and
  // th_crossbow_0004 name a projectile, both bow2, and the first two leave the key out. Sprites
  // are out of step with uids here: th_crossbow_0002 uses sprite 0003, while the last two rows
  // share sprite 0002.
  static const Dictionary table{
    {"th_crossbow_special0001", Dictionary{
        {"en_name", ""}, {"zh_name", "攻城弩炮"},
        {"throw_texture_path", "resource/bs/machine/ballista/ballista0001/arrows.png"},
    }},
    {"th_crossbow_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "手弩"}, {"atk", 80}, {"hit_ratio_min", 0.4}, {"hit_ratio_max", 0.7},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 3.0}, {"price", 250}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_crossbow_0001")},
    }},
    {"th_crossbow_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "精英战士手弩"}, {"atk", 92}, {"hit_ratio_min", 0.4}, {"hit_ratio_max", 0.7},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 3.0}, {"price", 500}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_crossbow_0003")},
        {"surface_path", main_weapon.icon("th_crossbow_surface_0002")},
    }},
    {"th_crossbow_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "重手弩"}, {"atk", 104}, {"hit_ratio_min", 0.4}, {"hit_ratio_max", 0.7},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 4.0}, {"price", 1000}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_crossbow_0002")},
        {"surface_path", main_weapon.icon("th_crossbow_surface_0003")},
        {"throw_texture_path", main_weapon.missile("bow2")},
    }},
    {"th_crossbow_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "黑木手弩"}, {"atk", 115}, {"hit_ratio_min", 0.4}, {"hit_ratio_max", 0.7},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", REMOTE_WEAPON_ATTACK_RANGE},
        {"attack_range", REMOTE_WEAPON_ATTACK_RANGE}, {"weight", 4.0}, {"price", 1800}, {"shot_count", 35},
        {"place_hold_num", 2}, {"texture_path", main_weapon.sprite("th_crossbow_0002")},
        {"surface_path", main_weapon.icon("th_crossbow_surface_0004")}, {"color", rgb(0.6, 0.6, 0.6)},
        {"throw_texture_path", main_weapon.missile("bow2")},
    }},
  };
  // The special row comes first in the initialiser, so taking the first entry as a sample of the
  // kind would give one without combat figures.
  return table;
}

// Thrown weapons set want_attack_range and attack_range both to 300 as literals, so
// REMOTE_WEAPON_ATTACK_RANGE has no effect on them. Shot counts are small, 3 to 10, and weight and
// price belong to the row as a whole, not to one missile: oh_throw_0003 costs 150 for 5 shots, or
// 30 a shot, and oh_throw_0004 costs 450 for 7, or about 64.
const Dictionary& OH_THROW_LIST() {
  // texture_path and throw_texture_path are both given in each row, and for all but the stone they
  // name oh_throw_0001 in two places, through sprite and through missile; a new look needs both
  // changed. The stone, oh_throw_0002, is the one row with need_adhere, set to false, so absence
  // of that key has to be told apart from an explicit false. Colour accompanies only oh_throw_0005
  // and oh_throw_0006.
  static const Dictionary table{
    {"oh_throw_0001", Dictionary{
        {"en_name", ""}, {"zh_name", "投掷标枪"}, {"atk", 200}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 2.0}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 10.0}, {"price", 5000}, {"shot_count", 5}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0001")},
        {"throw_texture_path", main_weapon.missile("oh_throw_0001")},
    }},
    {"oh_throw_0002", Dictionary{
        {"en_name", ""}, {"zh_name", "石头"}, {"atk", 40}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.1}, {"crit_atk_ratio", 1.5}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 5.0}, {"price", 50}, {"shot_count", 10}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0002")},
        {"throw_texture_path", main_weapon.missile("oh_throw_0002")}, {"need_adhere", false},
    }},
    {"oh_throw_0003", Dictionary{
        {"en_name", ""}, {"zh_name", "投掷标枪"}, {"atk", 90}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 3.0}, {"price", 150}, {"shot_count", 5}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0001")},
        {"surface_path", main_weapon.icon("oh_throw_surface_0003")},
        {"throw_texture_path", main_weapon.missile("oh_throw_0001")},
    }},
    {"oh_throw_0004", Dictionary{
        {"en_name", ""}, {"zh_name", "更多的投掷标枪"}, {"atk", 90}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 5.0}, {"price", 450}, {"shot_count", 7}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0001")},
        {"surface_path", main_weapon.icon("oh_throw_surface_0004")},
        {"throw_texture_path", main_weapon.missile("oh_throw_0001")},
    }},
    {"oh_throw_0005", Dictionary{
        {"en_name", ""}, {"zh_name", "黑铁投掷标枪"}, {"atk", 115}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 3.0}, {"price", 1000}, {"shot_count", 3}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0001")},
        {"surface_path", main_weapon.icon("oh_throw_surface_0005")}, {"color", rgb(0.5, 0.5, 0.5)},
        {"throw_texture_path", main_weapon.missile("oh_throw_0001")},
    }},
    {"oh_throw_0006", Dictionary{
        {"en_name", ""}, {"zh_name", "更多的黑铁投掷标枪"}, {"atk", 115}, {"hit_ratio_min", 0.5}, {"hit_ratio_max", 0.8},
        {"crit_prob", 0.05}, {"crit_atk_ratio", 3.0}, {"want_attack_range", 300}, {"attack_range", 300},
        {"weight", 5.5}, {"price", 1600}, {"shot_count", 8}, {"place_hold_num", 1},
        {"texture_path", main_weapon.sprite("oh_throw_0001")},
        {"surface_path", main_weapon.icon("oh_throw_surface_0006")}, {"color", rgb(0.5, 0.5, 0.5)},
        {"throw_texture_path", main_weapon.missile("oh_throw_0001")},
    }},
  };
  // The larger packs repeat the smaller ones' combat figures: oh_throw_0005 and oh_throw_0006 both
  // have atk 115 and differ in shots, 3 against 8, weight and price. Change the attack of one and
  // its partner needs the same change.
  return table;
}

}  // namespace sandtable::EquipmentListMainWeapon
