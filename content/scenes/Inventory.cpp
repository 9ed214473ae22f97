// The inventory screen "Inventory": the item on show turning on its stand, the
// item list with its locks and the buy and equip buttons on the left, the
// equipped gun and the two tabs at the top, the upgrade list of the item on
// the right, health and cash along the top and the ways on along the bottom.
// The prices come from content/data/armory.json.
#include <string>

#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Ui.h"
#include "game/armory/Inventory.h"
#include "game/armory/SpriteCaption.h"
#include "game/armory/Turntable.h"

namespace content {
namespace {

// The position is the item's number throughout this screen: 0 is the sniper and 8 the grenade. The
// first five names also title the upgrade lists, so a reordering has to be carried through the
// details, the prices and the figures.
constexpr const char* kItemNames[9] = {"Sniper", "Double gun", "QK",    "Shotgun", "Scar",
                                       "SMG3",   "Carbine",    "HMG64", "Grenade"};
// Kept in the order of kItemNames, since the bottom bar reads both arrays with the same index.
constexpr const char* kItemDetails[9] = {"The sniper you started with.",
                                         "Two barrels, two shots before a reload.",
                                         "A quick, light rifle.",
                                         "Close range: clears a room.",
                                         "Scar machine gun: steady bursts.",
                                         "SMG3: a fast submachine gun.",
                                         "Carbine machine gun: short and sharp.",
                                         "HMG64 heavy machine gun.",
                                         "Grenades: throw one into a crowd."};

// Returns the panel already hidden; callers go on adding children to it, and its own active flag
// keeps them off the screen until it is shown.
ls::SceneObject& Panel(ls::SceneObject& canvas, std::string name) {
  ls::SceneObject& panel = canvas.CreateChild(std::move(name));
  panel.AddComponent<ls::Image>()->sprite = "panel";
  panel.SetActive(false);  // panels start hidden
  return panel;
}

// Hides the whole object and not just the Label component, so that showing it again takes a single
// SetActive on what is returned.
ls::SceneObject& HiddenLabel(ls::SceneObject& parent, std::string name, std::string text) {
  ls::SceneObject& o = *AddLabel(parent, std::move(name), std::move(text))->object();
  o.SetActive(false);
  return o;
}

// Hands the same button back, so that it can wrap an AddButton call inside a longer expression.
ls::Button* Hide(ls::Button* button) {
  button->object()->SetActive(false);
  return button;
}

// An item as primitives: a gun of some length, or the grenade's ball.
ls::SceneObject& ItemFigure(ls::SceneObject& stand, int item) {
  ls::SceneObject& figure = stand.CreateChild(std::string("Model ") + kItemNames[item]);
  // The nine figures share this one point above the stand, so showing one means hiding the one
  // before it.
  figure.transform().localPosition = {0, 1.05f, 0};
  // The red part grows with the item's number, from 0.14 for item 0 to 0.28 for item 7, which
  // tints each gun a little differently.
  const glm::vec4 metal{0.14f + 0.02f * float(item), 0.15f, 0.16f, 1};
  if (item == 8) {
    Shape(figure, "Body", ls::Primitive::Sphere, {0, 0, 0}, {0.22f, 0.22f, 0.22f},
          {0.2f, 0.3f, 0.15f, 1});
    Shape(figure, "Lever", ls::Primitive::Box, {0, 0.13f, 0}, {0.04f, 0.08f, 0.04f}, metal);
  } else {
    // Each gun's barrel is 0.07 longer than the one before: 0.5 for item 0 and 0.99 for item 7.
    const float length = 0.5f + 0.07f * float(item);
    Shape(figure, "Body", ls::Primitive::Box, {0, 0, 0}, {0.1f, 0.14f, 0.5f}, metal);
    // The body is 0.5 long and centred, so its front is at z = 0.25. Adding half the barrel's
    // length puts the barrel's back end on that front: for item 0 the centre is at 0.5 and the
    // barrel runs from 0.25 to 0.75.
    Shape(figure, "Barrel", ls::Primitive::Box, {0, 0.03f, 0.25f + length * 0.5f},
          {0.04f, 0.04f, length}, metal);
    Shape(figure, "Grip", ls::Primitive::Box, {0, -0.13f, -0.1f}, {0.06f, 0.16f, 0.08f},
          {0.3f, 0.2f, 0.1f, 1});
  }
  figure.SetActive(item == 0);  // the screen is placed with the starting sniper on show
  return figure;
}

// Returns the turning stand, under which the caller hangs the item figures.
ls::SceneObject& BuildStage(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  // The camera stands on the near side of the stand and looks along +z, with the wall at z = 6 as
  // the backdrop.
  camera.transform().localPosition = {0, 1.3f, -2.6f};
  camera.transform().LookAt(glm::vec3(0, 1.0f, 0));
  camera.AddComponent<ls::Camera>()->farClip = 100.0f;
  scene.CreateObject("Lighting").AddComponent<ls::SceneLighting>();
  ls::SceneObject& room = scene.CreateObject("Room");
  Shape(room, "Floor", ls::Primitive::Plane, {0, 0, 0}, {30, 1, 30}, {0.25f, 0.22f, 0.2f, 1});
  Shape(room, "Wall", ls::Primitive::Box, {0, 3, 6}, {30, 6, 0.2f}, {0.28f, 0.3f, 0.34f, 1});
  Shape(room, "Plinth", ls::Primitive::Cylinder, {0, 0.4f, 0}, {1.1f, 0.8f, 1.1f},
        {0.4f, 0.42f, 0.45f, 1});
  // The stand is a child of the room and not of the plinth, so the figures turn while the plinth
  // stays still.
  ls::SceneObject& stand = room.CreateChild("Stand");
  // A full turn takes a little over ten seconds (360 / 35).
  stand.AddComponent<Turntable>()->degreesPerSecond = 35.0f;
  return stand;
}

// Health, cash and the tabs along the top.
void BuildTopBar(ls::SceneObject& canvas, Inventory* inv) {
  ls::SceneObject& bar = canvas.CreateChild("TopBar");
  Place(bar, {0, 0}, {0, 0}, {12, 8});
  AddLabel(bar, "CashCaption", "Cash");
  inv->Cash = AddLabel(bar, "Cash", "0");
  AddLabel(bar, "HealthCaption", "Health");
  inv->HealthTxt = AddLabel(bar, "Health", "40");
  auto* health = bar.CreateChild("HealthBar").AddComponent<ls::Slider>();
  // The slider's top is 100, so health is shown on it as points out of a hundred without scaling.
  health->maxValue = 100.0f;
  inv->HealthBar = health;
  AddButton(bar, "HealthBtn", "+20 health")->onClick.Add(inv, "HealthAdd");
  ls::Button* equipped = AddButton(bar, "EquipedButton", "Equipped");
  equipped->onClick.Add(inv, "ShowEquiped");
  // For each tab the controller receives an Image on the button's own object and not the Button,
  // so it can change the tab's look; the click is already wired above.
  inv->EquipedButton = equipped->object()->AddComponent<ls::Image>();
  ls::Button* inventory = AddButton(bar, "InventoryButton", "Inventory");
  inventory->onClick.Add(inv, "ShowInVentory");
  inv->InventoryButton = inventory->object()->AddComponent<ls::Image>();
}

// The "Equipped" page: the gun and the grenade the player carries.
ls::Image* CaptionedImage(ls::SceneObject& page, std::string name, std::string prefix,
                          std::string fallback) {
  ls::SceneObject& o = page.CreateChild(std::move(name));
  auto* image = o.AddComponent<ls::Image>();
  // Only the image component is switched off. The object stays active, so the Label and the
  // SpriteCaption beside the image keep working.
  image->SetEnabled(false);
  o.AddComponent<ls::Label>();
  auto* caption = o.AddComponent<SpriteCaption>();
  // The caption component watches this image, and gets one text to put before a name and another
  // to fall back on, so the page can say in words what is equipped.
  caption->image = image;
  caption->prefix = std::move(prefix);
  caption->fallback = std::move(fallback);
  return image;
}

void BuildEquippedPage(ls::SceneObject& canvas, Inventory* inv) {
  ls::SceneObject& page = canvas.CreateChild("EquippedWeapons");
  Place(page, {1, 0}, {1, 0}, {-12, 8});
  inv->SelectedGun = CaptionedImage(page, "SelectedGun", "Equipped: ", "Equipped: the sniper");
  ls::Image* grenade = CaptionedImage(page, "GrenadeImage", "Carried: ", "No grenade shown");
  // The grenade's sprite is fixed here, while the gun's image is left without one for the
  // controller to fill.
  grenade->sprite = "Grenade";
  inv->GrenadeImage = grenade;
  inv->EquippedWeapons = &page;
}

// Item i's entry of the list: its button and its lock.
void BuildItemEntry(ls::SceneObject& list, Inventory* inv, int item, int price) {
  ls::SceneObject& row = list.CreateChild("Item " + std::to_string(item));
  AddButton(row, "ShowBtn", kItemNames[item])->onClick.Add(inv, "GunActive", ls::Value(item));
  // The sniper is owned from the start and gets no lock, so inv->Lock has eight entries and the
  // lock of item i is at i - 1: the double gun's is at 0, the grenade's at 7.
  if (item == 0) return;
  ls::SceneObject& lock = *AddLabel(row, "Lock", "Locked - " + std::to_string(price))->object();
  lock.SetActive(item != 8);  // the grenade is given on the first visit
  inv->Lock.push_back(&lock);
}

// The "Inventory" page: the list, the browsing and the buy and equip buttons.
void BuildInventoryPage(ls::SceneObject& canvas, Inventory* inv, const InventoryPrices& prices) {
  ls::SceneObject& page = canvas.CreateChild("InventoryWeapons");
  Place(page, {0, 0}, {0, 0}, {12, 262});
  ls::SceneObject& all = page.CreateChild("AllGuns");
  inv->AllGuns = &all;
  // The price list also starts at item 1, so item 1 reads items[0] and item 8 reads items[7]. The
  // sniper is given 0 in place of a price, which keeps the index from going below zero.
  for (int item = 0; item < 9; ++item)
    BuildItemEntry(all, inv, item, item == 0 ? 0 : prices.items[size_t(item - 1)]);
  // Browsing, buying and equipping the item on show, under the stand.
  ls::SceneObject& show = page.CreateChild("OnShow");
  Place(show, {0.5f, 1}, {0.5f, 1}, {0, -110});
  AddButton(show, "PrevBtn", "< Previous")->onClick.Add(inv, "PreGunSelection");
  AddButton(show, "NextBtn", "Next >")->onClick.Add(inv, "NextGunSelection");
  ls::SceneObject& price = show.CreateChild("PriceObj");
  AddLabel(price, "Caption", "Price");
  inv->PriceTxt = AddLabel(price, "PriceTxt", "0");
  // The price and the Buy button start hidden because the sniper, which needs no buying, is the
  // item on show at first.
  price.SetActive(false);
  inv->PriceObj = &price;
  inv->BuyBtn = Hide(AddButton(show, "BuyBtn", "Buy"))->object();
  // BuyBtn holds the scene object, so the Button is fetched back from it to wire the click.
  inv->BuyBtn->GetComponent<ls::Button>()->onClick.Add(inv, "Buy");
  ls::Button* select = AddButton(show, "SelectBtn", "Equip");
  select->onClick.Add(inv, "SelectGunFun");
  inv->SelectBtn = select->object();
  // One upgrade button for each of the items 0 to 4, the ones that have an upgrade list. The index
  // is both the click's argument and the place in UpGradeButtons, and only item 0's button starts
  // visible, to match the figure on show.
  for (int v = 0; v < 5; ++v) {
    ls::Button* upgrade = AddButton(show, "UpgradeBtn " + std::to_string(v), "Upgrades");
    upgrade->onClick.Add(inv, "ClickForUpgrade", ls::Value(v));
    upgrade->object()->SetActive(v == 0);
    inv->UpGradeButtons.push_back(upgrade);
  }
  inv->InventoryWeapons = &page;
}

// One kind's row of an upgrade list: the button, the price while not bought,
// and the bought mark.
void BuildUpgradeRow(ls::SceneObject& list, Inventory* inv, int v, const char* kind, const char* op,
                     int price, Inventory::Objects& not_bought, Inventory::Objects& bought) {
  ls::SceneObject& row = list.CreateChild(kind);
  AddButton(row, "Btn", kind)->onClick.Add(inv, op, ls::Value(v));
  // Both lists grow by one per call, so position v in each belongs to item v. The price starts
  // visible and the bought mark hidden; the controller swaps the two when the upgrade is owned.
  not_bought.push_back(AddLabel(row, "NotBought", std::to_string(price))->object());
  bought.push_back(&HiddenLabel(row, "Bought", "Bought"));
}

// The upgrade list of item v: its silencer switch and five one-time upgrades.
void BuildUpgradeList(ls::SceneObject& canvas, Inventory* inv, int v, const InventoryPrices& p) {
  ls::SceneObject& list = canvas.CreateChild(std::string("Upgrades ") + kItemNames[v]);
  Place(list, {1, 0.15f}, {1, 0}, {-12, 0});
  list.SetActive(false);
  AddLabel(list, "Title", std::string("Upgrades of the ") + kItemNames[v]);
  ls::SceneObject& silencer = list.CreateChild("Silencer");
  AddButton(silencer, "Btn", "Silencer")->onClick.Add(inv, "SilenecerActivate", ls::Value(v));
  // The silencer has no bought mark like the other kinds. It has an on and an off label, both
  // hidden at first, because it can be switched after it is bought.
  inv->SilenceInnerImages.push_back(
      AddLabel(silencer, "NotBought", std::to_string(p.silencer[size_t(v)]))->object());
  ls::SceneObject& toggle = silencer.CreateChild("EnableDisable");
  HiddenLabel(toggle, "On", "Silencer on");
  HiddenLabel(toggle, "Off", "Silencer off");
  inv->EnableDisable.push_back(&toggle);
  inv->PricesOfSilenceShots.push_back(p.silencer[size_t(v)]);
  // The arguments tie a kind's caption, its operation and its price to its own two lists. The
  // lists all have the same type, so a mix-up between kinds would still compile.
  BuildUpgradeRow(list, inv, v, "Scope", "ScopeActive", p.scope[size_t(v)], inv->InnerImageOfScopes,
                  inv->PurchasedScopes);
  BuildUpgradeRow(list, inv, v, "Range", "RangeActive", p.range[size_t(v)], inv->InnerImagesOfRange,
                  inv->PurchasedRanges);
  BuildUpgradeRow(list, inv, v, "Stability", "Stability", p.stability[size_t(v)],
                  inv->InnerImagesOfStability, inv->PurchasedStability);
  BuildUpgradeRow(list, inv, v, "Magazines", "Magazines", p.magazines[size_t(v)],
                  inv->InnerImagesOfMagazines, inv->PurchasedMagazines);
  BuildUpgradeRow(list, inv, v, "Damage", "Damage", p.damage[size_t(v)], inv->InnerImagesOfDamage,
                  inv->PurchasedDamage);
  // The listener keeps a Ref and tests it before use, so a click does not depend on the list still
  // being there.
  ls::Ref<ls::SceneObject> self(&list);
  AddButton(list, "CloseBtn", "Close")->onClick.AddListener([self] {
    if (self) self->SetActive(false);
  });
  // These lists are filled by push_back, so this function has to run for v = 0, 1, 2, 3, 4 in that
  // order for position v to mean item v. The prices are the same numbers that the labels above
  // show.
  inv->WeaponsUpgradeScrollers.push_back(&list);
  inv->PricesOfScopes.push_back(p.scope[size_t(v)]);
  inv->pricesOfRanges.push_back(p.range[size_t(v)]);
  inv->pricesOfStability.push_back(p.stability[size_t(v)]);
  inv->pricesOfMagazines.push_back(p.magazines[size_t(v)]);
  inv->pricesOfDamage.push_back(p.damage[size_t(v)]);
}

void BuildBottomBar(ls::SceneObject& canvas, Inventory* inv) {
  ls::SceneObject& bar = canvas.CreateChild("BottomBar");
  Place(bar, {0.5f, 1}, {0.5f, 1}, {0, -10});
  for (int item = 0; item < 9; ++item) {
    ls::SceneObject& details = bar.CreateChild(std::string("Details ") + kItemNames[item]);
    AddLabel(details, "Text", kItemDetails[item]);
    details.SetActive(item == 0);
    // Added in item order, so the details of item i are at i; only the sniper's start visible.
    inv->DetailsOfWeapons.push_back(&details);
  }
  AddButton(bar, "BackBtn", "Main menu")->onClick.Add(inv, "Back");
  AddButton(bar, "PlayBtn", "Play")->onClick.Add(inv, "Play");
  // Developer actions, kept off the player's screen.
  ls::SceneObject& tools = bar.CreateChild("DeveloperTools");
  AddButton(tools, "ClearBtn", "Erase profile")->onClick.Add(inv, "Clear");
  AddButton(tools, "SetBtn", "100000 cash")->onClick.Add(inv, "Set");
  // The tools are hidden through their parent but fully wired, so activating this one object
  // brings both buttons back.
  tools.SetActive(false);
}

void BuildDialogs(ls::SceneObject& canvas, Inventory* inv) {
  ls::SceneObject& health = Panel(canvas, "BuyHealth");
  // The amounts in this question and in the scope offer are fixed text and do not come from the
  // price data, so a change to either deal has to be written here too.
  AddLabel(health, "Text", "Buy 20 health for 5000 cash?");
  AddButton(health, "YesBtn", "Yes")->onClick.Add(inv, "IncreaseHealth");
  AddButton(health, "NoBtn", "No")->onClick.Add(inv, "NoHealth");
  inv->HealthDialogue = &health;
  ls::SceneObject& scope = Panel(canvas, "ScopeOffer");
  AddLabel(scope, "Text", "No scope yet: buy the scopes of all five snipers for 100 cash?");
  AddButton(scope, "YesBtn", "Yes")->onClick.Add(inv, "YesForScope");
  AddButton(scope, "NoBtn", "No")->onClick.Add(inv, "NoForScope");
  inv->ScopePurchaserDialog = &scope;
  ls::SceneObject& popup = Panel(canvas, "Message");
  // The message label starts without text, and the hint on earning cash is a separate hidden
  // label, so a message can be shown with or without it.
  inv->Popup = AddLabel(popup, "Popup");
  inv->NoCoins = &HiddenLabel(popup, "NoCoins", "Missions and kills earn cash.");
  inv->PopupObj = &popup;
  ls::SceneObject& equipped = Panel(canvas, "Equipped");
  AddLabel(equipped, "Text", "Equipped");
  inv->GunEquiped = &equipped;
  ls::SceneObject& loading = Panel(canvas, "Loading");
  AddLabel(loading, "Text", "Loading...");
  inv->Loading = &loading;
}

// Entry k is the price of item k + 1, in the order of kItemNames without the sniper. The lock
// captions read the same entries, so the price shown and the price handed to the controller agree.
void SetPrices(Inventory* inv, const InventoryPrices& p) {
  inv->DoubleGun_Price = p.items[0];
  inv->QK_Price = p.items[1];
  inv->Shotgun_Price = p.items[2];
  inv->Scar_price = p.items[3];
  inv->SMG3_price = p.items[4];
  inv->Carbine_price = p.items[5];
  inv->HMG64_price = p.items[6];
  inv->Grenade_Price = p.items[7];
}

}  // namespace

void BuildInventory(ls::Scene& scene) {
  const InventoryPrices& prices = Data().armory.inventory;
  ls::SceneObject& stand = BuildStage(scene);
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  // The controller is created before the parts of the canvas, since each builder below wires its
  // buttons to it and stores pointers in it.
  auto* inv = canvas.AddComponent<Inventory>();
  SetPrices(inv, prices);
  // Pushed in item order, so Weapons[i] is the figure of item i, which hangs on the turning stand.
  for (int item = 0; item < 9; ++item) inv->Weapons.push_back(&ItemFigure(stand, item));
  BuildTopBar(canvas, inv);
  BuildEquippedPage(canvas, inv);
  BuildInventoryPage(canvas, inv, prices);
  for (int v = 0; v < 5; ++v) BuildUpgradeList(canvas, inv, v, prices);
  BuildBottomBar(canvas, inv);
  BuildDialogs(canvas, inv);
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
