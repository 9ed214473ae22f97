// The sniper shop "SniperShop": the rifle on show turning on its stand in the
// middle, the catalogue down the left with its lock, selection and
// recommendation marks, the selected rifle's price and upgrade tracks on the
// right, the balances along the top and the way back or on along the bottom.
// The rifles, prices and tracks come from content/data/armory.json.
#include <string>

#include "content/GameData.h"
#include "content/scenes/Pieces.h"
#include "content/scenes/Scenes.h"
#include "engine/Camera.h"
#include "engine/Lighting.h"
#include "engine/Ui.h"
#include "game/armory/GunSelection.h"
#include "game/armory/Turntable.h"

namespace content {
namespace {

// The rifle each recommendation points to, by recommendation 1–4.
constexpr int kRecommendedRifle[5] = {0, 2, 3, 5, 7};
// The index into this table is the track number used throughout: UpgradeGun receives it, _bars is
// filled in its order, and the arrays in BuildTrackRow and the tracks in BuildSniperShop follow
// it. Reordering one means reordering them all.
constexpr const char* kTrackNames[5] = {"Damage", "Range", "Stability", "Magazines", "Scope"};

// The panel is switched off before its caller fills it, so its contents are built under an
// inactive parent.
ls::SceneObject& Panel(ls::SceneObject& canvas, std::string name) {
  ls::SceneObject& panel = canvas.CreateChild(std::move(name));
  panel.AddComponent<ls::Image>()->sprite = "panel";
  panel.SetActive(false);  // panels start hidden
  return panel;
}

// A button that closes the panel it sits on.
void AddCloseButton(ls::SceneObject& panel, std::string caption = "Close") {
  // The listener outlives this call, so it holds a Ref and tests it at the click instead of
  // keeping the plain reference.
  ls::Ref<ls::SceneObject> target(&panel);
  AddButton(panel, "CloseBtn", std::move(caption))->onClick.AddListener([target] {
    if (target) target->SetActive(false);
  });
}

ls::Label* HiddenLabel(ls::SceneObject& parent, std::string name, std::string text) {
  // Only the label's own object is switched off, so the row or panel round it stays as it was.
  ls::Label* label = AddLabel(parent, std::move(name), std::move(text));
  label->object()->SetActive(false);
  return label;
}

// A rifle as primitives: stock, body, barrel, scope and magazine.
ls::SceneObject& RifleFigure(ls::SceneObject& stand, int index, const ShopRifle& rifle) {
  ls::SceneObject& figure = stand.CreateChild("Model " + rifle.name);
  // The metal's shade repeats every four rifles: 0.12 for rifle 0, 0.27 for rifle 3, then 0.12
  // again for rifle 4. The barrel keeps growing, from 0.9 for rifle 0 to 1.32 for rifle 7, so
  // rifles of one shade still differ.
  const float shade = 0.12f + 0.05f * float(index % 4);
  const glm::vec4 metal{shade, shade, shade + 0.03f, 1};
  const glm::vec4 wood{0.35f + 0.03f * float(index), 0.22f, 0.1f, 1};
  const float length = 0.9f + 0.06f * float(index);
  Shape(figure, "Stock", ls::Primitive::Box, {0, 0, -0.45f}, {0.08f, 0.16f, 0.35f}, wood);
  Shape(figure, "Body", ls::Primitive::Box, {0, 0.02f, 0}, {0.09f, 0.12f, 0.6f}, metal);
  // The body is 0.6 long about the origin and ends at 0.3. Adding half the barrel's length makes
  // the barrel begin there, whatever its length: rifle 0's runs from 0.3 to 1.2.
  Shape(figure, "Barrel", ls::Primitive::Box, {0, 0.04f, 0.3f + length * 0.5f},
        {0.035f, 0.035f, length}, metal);
  // A cylinder stands along y; the quarter turn about x lays the scope along the barrel.
  Shape(figure, "Scope", ls::Primitive::Cylinder, {0, 0.14f, 0.05f}, {0.07f, 0.4f, 0.07f},
        {0.05f, 0.05f, 0.05f, 1})
      .transform()
      .Rotate({90, 0, 0});
  Shape(figure, "Magazine", ls::Primitive::Box, {0, -0.12f, 0.08f}, {0.06f, 0.18f, 0.1f}, metal);
  // The post's top is at 0.9 + 0.1 = 1.0, and the body's underside lies 0.04 below the figure's
  // origin, so at 1.05 the rifle rests just above the post.
  figure.transform().localPosition = {0, 1.05f, 0};
  // The figures all occupy the same spot on the stand, so only one may be active at a time; the
  // first one starts.
  figure.SetActive(index == 0);
  return figure;
}

// The stand in the middle of the view, turning the rifles on show.
ls::SceneObject& BuildStage(ls::Scene& scene) {
  ls::SceneObject& camera = scene.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0.15f, 1.45f, -3.1f};
  camera.transform().LookAt(glm::vec3(0.15f, 1.0f, 0));
  camera.AddComponent<ls::Camera>()->farClip = 100.0f;
  scene.CreateObject("Lighting").AddComponent<ls::SceneLighting>();
  ls::SceneObject& room = scene.CreateObject("Room");
  Shape(room, "Floor", ls::Primitive::Plane, {0, 0, 0}, {30, 1, 30}, {0.22f, 0.24f, 0.26f, 1});
  Shape(room, "Wall", ls::Primitive::Box, {0, 3, 6}, {30, 6, 0.2f}, {0.3f, 0.33f, 0.3f, 1});
  Shape(room, "Plinth", ls::Primitive::Cylinder, {0, 0.4f, 0}, {1.2f, 0.8f, 1.2f},
        {0.45f, 0.4f, 0.3f, 1});
  ls::SceneObject& stand = room.CreateChild("Stand");
  // The post and the rifle figures are children of the stand and turn with it, a full turn in a
  // little over ten seconds. The plinth belongs to the room and stays still.
  stand.AddComponent<Turntable>()->degreesPerSecond = 35.0f;
  Shape(stand, "Post", ls::Primitive::Cylinder, {0, 0.9f, 0}, {0.08f, 0.2f, 0.08f},
        {0.6f, 0.6f, 0.6f, 1});
  return stand;
}

// The balances, the medal exchange and the cash video along the top.
void BuildTopBar(ls::SceneObject& canvas, GunSelection* shop, ls::SceneObject& medal_dialog) {
  ls::SceneObject& bar = canvas.CreateChild("TopBar");
  Place(bar, {0, 0}, {0, 0}, {12, 8});
  AddLabel(bar, "CashCaption", "Cash");
  shop->CashText = AddLabel(bar, "Cash", "0");
  AddLabel(bar, "MedalsCaption", "Medals");
  shop->MedalsCount = AddLabel(bar, "Medals", "0");
  ls::Ref<ls::SceneObject> dialog(&medal_dialog);
  AddButton(bar, "MedalsBtn", "Exchange medals")->onClick.AddListener([dialog] {
    if (dialog) dialog->SetActive(true);
  });
  ls::Button* video = AddButton(bar, "VideoBtn", "Watch a video: +500 cash");
  video->onClick.Add(shop, "RewardVideo");
  // The keeper is the canvas, which carries the shop. The video button of the "NotEnoughCash"
  // panel uses the same keeper and so shares this guard.
  GuardVideoButton(video, *shop->object());
}

// Rifle i's entry of the catalogue: its button and its marks.
void BuildCatalogueEntry(ls::SceneObject& list, GunSelection* shop, int i, const ShopRifle& r) {
  ls::SceneObject& row = list.CreateChild("Rifle " + std::to_string(i));
  AddButton(row, "SelectBtn", r.name)->onClick.Add(shop, "SelectGun", ls::Value(i));
  ls::SceneObject& lock = *AddLabel(row, "Lock", "Locked - " + std::to_string(r.price))->object();
  // The marks are found by rifle index later, so entries have to be built in rifle order: the i-th
  // push is rifle i's.
  shop->LockImages.push_back(&lock);
  shop->HighLighters.push_back(HiddenLabel(row, "Highlight", "<< on show")->object());
  ls::SceneObject& no_silencer =
      *AddLabel(row, "NoSilencer", "No silencer (" + std::to_string(r.silencerPrice) + ")")
           ->object();
  no_silencer.SetActive(false);
  // This writes into an element that must already exist, so _gunStats is filled before the
  // catalogue is built.
  shop->_gunStats[size_t(i)].InnerImage = &no_silencer;
}

void BuildCatalogue(ls::SceneObject& canvas, GunSelection* shop,
                    const std::vector<ShopRifle>& rifles) {
  ls::SceneObject& list = canvas.CreateChild("Catalogue");
  Place(list, {0, 0}, {0, 0}, {12, 214});
  // The rows must be the list's first children and in rifle order, because the loop below finds
  // them by child index.
  for (size_t i = 0; i < rifles.size(); ++i) BuildCatalogueEntry(list, shop, int(i), rifles[i]);
  // The recommendation marks sit on the rifles they recommend.
  for (int k = 0; k < 5; ++k) {
    // A recommendation beyond the end of the list falls back to rifle 0: with six rifles,
    // recommendation 4 asks for rifle 7 and marks rifle 0. The list therefore needs at least one
    // rifle.
    const int rifle = kRecommendedRifle[k] < int(rifles.size()) ? kRecommendedRifle[k] : 0;
    ls::SceneObject& row = list.transform().GetChild(rifle)->object();
    // RecomendedGuns is indexed by recommendation, not by rifle, and one row can carry several
    // marks.
    shop->RecomendedGuns.push_back(
        HiddenLabel(row, "Recommended " + std::to_string(k), "Recommended")->object());
  }
}

// One track: its name, bar, level, next price and upgrade button.
void BuildTrackRow(ls::SceneObject& upgrade, GunSelection* shop, int spec) {
  ls::SceneObject& row = upgrade.CreateChild(kTrackNames[spec]);
  AddLabel(row, "Name", kTrackNames[spec]);
  ls::Image* bar = row.CreateChild("Bar").AddComponent<ls::Image>();
  bar->sprite = "ring";
  // Bars are appended, so the rows have to be built from track 0 to track 4 for _bars[spec] to be
  // the right one.
  shop->_bars.push_back(bar);
  ls::Label* level = AddLabel(row, "Level", "Level 0");
  ls::Label* price = AddLabel(row, "Price", "0");
  AddButton(row, "UpgradeBtn", "Upgrade " + std::string(kTrackNames[spec]))
      ->onClick.Add(shop, "UpgradeGun", ls::Value(spec));
  // The shop has a separate field for each track's labels; these arrays of pointers let the track
  // number choose one. Track 3, for example, sets _MagazinesLevel and MagazinesText.
  ls::Ref<ls::Label>* levels[] = {&shop->_DamageLevel, &shop->_RangeLevel, &shop->_StabilityLevel,
                                  &shop->_MagazinesLevel, &shop->_ScopeLevel};
  ls::Ref<ls::Label>* prices[] = {&shop->DamageText, &shop->RangeText, &shop->StabilityText,
                                  &shop->MagazinesText, &shop->ScopeText};
  *levels[spec] = level;
  *prices[spec] = price;
}

// The selected rifle: name, price and buy button, or its tracks and silencer.
void BuildDetails(ls::SceneObject& canvas, GunSelection* shop) {
  ls::SceneObject& details = canvas.CreateChild("Details");
  Place(details, {1, 0.02f}, {1, 0}, {-12, 0});
  shop->GunNameText = AddLabel(details, "GunName");
  ls::SceneObject& price_panel = details.CreateChild("PricePanel");
  AddLabel(price_panel, "Caption", "Price");
  shop->PriceText = AddLabel(price_panel, "PriceText", "0");
  ls::Button* buy = AddButton(details, "BuyBtn", "Buy");
  buy->onClick.Add(shop, "BuyGun");
  shop->BuyBtn = buy->object();
  ls::SceneObject& upgrade = details.CreateChild("Upgrade");
  // The tracks start hidden while the price and the buy button start visible; the shop receives
  // Upgrade and BuyBtn to switch between them.
  upgrade.SetActive(false);
  shop->Upgrade = &upgrade;
  for (int spec = 0; spec < 3; ++spec) BuildTrackRow(upgrade, shop, spec);
  // The last two tracks and the silencer in a second column, to its left.
  ls::SceneObject& more = upgrade.CreateChild("More");
  // As a child of Upgrade this column is hidden and shown with it, yet it has a place of its own:
  // its offset of -232 against -12 for Details puts it 220 further left.
  Place(more, {1, 0.02f}, {1, 0}, {-232, 0});
  for (int spec = 3; spec < 5; ++spec) BuildTrackRow(more, shop, spec);
  ls::SceneObject& silencer = more.CreateChild("Silencer");
  AddButton(silencer, "SilencerBtn", "Silencer")->onClick.Add(shop, "SilencePurchase");
  shop->EnableSilencer = HiddenLabel(silencer, "On", "Silencer on");
  shop->DisAbleSilnecer = HiddenLabel(silencer, "Off", "Silencer off");
}

// What the mission ahead recommends, and the ways back and on.
void BuildBottomBar(ls::SceneObject& canvas, GunSelection* shop,
                    const std::vector<ShopRifle>& rifles) {
  ls::SceneObject& bar = canvas.CreateChild("BottomBar");
  Place(bar, {0.5f, 1}, {0.5f, 1}, {0, -10});
  for (int k = 0; k < 5; ++k) {
    // The same fallback as in BuildCatalogue, so that the text names the rifle whose row carries
    // the mark; change the two together.
    const size_t rifle = size_t(kRecommendedRifle[k]) < rifles.size() ? kRecommendedRifle[k] : 0;
    shop->RecommendedTexts.push_back(
        HiddenLabel(bar, "Recommended " + std::to_string(k),
                    "Recommended for this level: " + rifles[rifle].name)
            ->object());
  }
  AddButton(bar, "BackBtn", "Back")->onClick.Add(shop, "GoToLevelSelection");
  AddButton(bar, "MoreGamesBtn", "More games")->onClick.Add(shop, "VantorAdLink");
  AddButton(bar, "PlayBtn", "Play")->onClick.Add(shop, "GoToGameplay");
}

void BuildPanels(ls::SceneObject& canvas, GunSelection* shop, ls::SceneObject& medal_dialog) {
  ls::SceneObject& no_cash = Panel(canvas, "NotEnoughCash");
  AddLabel(no_cash, "Text", "You do not have enough cash for this.");
  ls::Button* video = AddButton(no_cash, "VideoBtn", "Watch a video: +500 cash");
  video->onClick.Add(shop, "RewardVideo");
  // The guard sits on the canvas, not on this panel, so closing the panel leaves it active.
  GuardVideoButton(video, *shop->object());
  AddCloseButton(no_cash);
  shop->noCashPanel = &no_cash;
  ls::SceneObject& full = Panel(canvas, "FullyUpgraded");
  AddLabel(full, "Text", "This track is fully upgraded.");
  shop->FullUpGraded = &full;
  // The dialog was created earlier because the top bar's button needs it; its contents are added
  // here.
  shop->MedalDialog = &medal_dialog;
  // The 500 here and in the video captions is fixed text, not read from Data(), so a different
  // payout needs these words changed too.
  AddLabel(medal_dialog, "Text", "Exchange every medal for 500 cash.");
  AddLabel(medal_dialog, "MedalsCaption", "Medals");
  // The dialog shows the medals in a label of its own, so the shop holds two labels for one
  // balance.
  shop->MedalsCount1 = AddLabel(medal_dialog, "Medals", "0");
  AddButton(medal_dialog, "ExchangeBtn", "Exchange")->onClick.Add(shop, "MedalsToCash");
  shop->NoMedals = HiddenLabel(medal_dialog, "NoMedals", "You have no medals yet.");
  shop->CashAdded = HiddenLabel(medal_dialog, "CashAdded", "Cash added!");
  AddCloseButton(medal_dialog);
  ls::SceneObject& loading = Panel(canvas, "Loading");
  AddLabel(loading, "Text", "Loading...");
  shop->Loading = &loading;
}

}  // namespace

// The order of steps matters: the stand comes before the figures placed on it, the shop's
// _gunStats before the catalogue that writes into them, and the medal dialog before the top bar
// whose button opens it.
void BuildSniperShop(ls::Scene& scene) {
  const std::vector<ShopRifle>& rifles = Data().armory.rifles;
  ls::SceneObject& stand = BuildStage(scene);
  ls::SceneObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<ls::Canvas>();
  auto* shop = canvas.AddComponent<GunSelection>();
  // The data must name at least one promoted game, as at(0) checks the index.
  shop->siblingGamePage = Data().store.pagePrefix + Data().store.promotedGames.at(0);
  for (size_t i = 0; i < rifles.size(); ++i) {
    GunStats gun;
    const ShopRifle& r = rifles[i];
    gun.GunName = r.name;
    gun.GunPrice = r.price;
    gun.SilencePrice = r.silencerPrice;
    // The figure belongs to the stand; the shop only points to it. InnerImage is set later, by
    // BuildCatalogueEntry.
    gun.GunModel = &RifleFigure(stand, int(i), r);
    const UpgradeTrack* t = r.tracks;
    // The values are given by position: level count, prices, then values, for each track in the
    // order of kTrackNames.
    gun.gunDamages = {t[0].levelNum, t[0].price, t[0].value};
    gun.gunRanges = {t[1].levelNum, t[1].price, t[1].value};
    gun.gunStabilities = {t[2].levelNum, t[2].price, t[2].value};
    gun.gunmagazines = {t[3].levelNum, t[3].price, t[3].value};
    gun.gunScopes = {t[4].levelNum, t[4].price, t[4].value};
    // The rifle's place in this vector is the index its catalogue button passes to SelectGun.
    shop->_gunStats.push_back(std::move(gun));
  }
  ls::SceneObject& medal_dialog = Panel(canvas, "ExchangeMedals");
  BuildTopBar(canvas, shop, medal_dialog);
  BuildCatalogue(canvas, shop, rifles);
  BuildDetails(canvas, shop);
  BuildBottomBar(canvas, shop, rifles);
  BuildPanels(canvas, shop, medal_dialog);
  scene.CreateObject("EventSystem").AddComponent<ls::EventSystem>();
}

}  // namespace content
