#!/usr/bin/env python3
# Writes level_NN.scn here, one per night level, from the levels' data in
# content/data/night_missions.json: run it again when a level's enemies,
# bomb or reward change.
import json
import math
import os

here = os.path.dirname(os.path.abspath(__file__))
data = os.path.join(here, "..", "..", "..", "..", "content", "data")
night = json.load(open(os.path.join(data, "night_missions.json")))["GamePlayNM"]
day = json.load(open(os.path.join(data, "day_missions.json")))
pays = {kind["name"]: kind["killReward"] for kind in day["enemyKinds"]}
hit_points = {kind["name"]: kind["hitPoints"] for kind in day["enemyKinds"]}
# The pistol a new profile carries (content/prefabs/WeaponModels.cpp).
PISTOL_SLOT, MAGAZINE, DAMAGE = 1, 12, 34.0

for i, level in enumerate(night["levels"]):
    lv = f"GamePlayNM.LevelDetails[{i}]"
    drop = level["bombDrop"]
    kills = sum(pays[k] for k in level["enemyKinds"])
    out = [
        "# Written by generate.py from content/data/night_missions.json.",
        f"# Night level {i + 1} from the opening cut scene to the result panel: every",
        "# enemy falls to the player's shots, the bomb falls and is picked up, carried",
        "# to the plant site and planted, and the blast ends the mission.",
        f"profile set SelectedLevel int {i}",
        f"profile set UnlockedLevelNM int {i}",
        "profile set mode int 3",
        "load GamePlayNM",
        f"expect active {lv}.startCutScene == true",
        "expect active CamUi == false",
        f"press {lv}.startCutScene/Canvas/SkipBtn",
        "expect active CamUi == true",
        "expect get GamePlayNM.timecheck == true",
        f"expect get GameManager.totalEnemies == {len(level['enemies'])}",
        f"expect active {lv}.level/Bomb == false",
        "",
        "# The pistol: body shots until each falls, from ten metres in front; an",
        "# empty magazine is reloaded with the reload button.",
    ]
    ammo = MAGAZINE
    for k, enemy in enumerate(level["enemies"]):
        out.append(f"move GamePlayNM.Player to {enemy[0]} 0 {enemy[2] - 10:.1f}")
        for _ in range(math.ceil(hit_points[level["enemyKinds"][k]] / DAMAGE)):
            if ammo == 0:
                out += ["press GamePlayNM.GPCanvas/Controls/Reload",
                        f"until get WeaponSwitcher.weapons[{PISTOL_SLOT}].ammo == {MAGAZINE} within 3"]
                ammo = MAGAZINE
            out += ["seconds 0.85", "tap Fire", "frames 2"]
            ammo -= 1
        out.append(f"expect get GameManager.enemiesDied == {k + 1}")
    out += [
        "expect get GamePlayNM.levelcompleted == true",
        "expect get GamePlayNM.timecheck == false",
        f"expect profile Cash == {kills}",
        "",
        "# The bomb falls 2 s after the last kill; it lies where it fell once its",
        "# scene is over.",
        "seconds 2.1",
        f"expect active {lv}.bombDropable == true",
        "expect active GamePlayNM.GPCanvas == false",
        f"until active {lv}.bombDropable == false within 5",
        "expect active GamePlayNM.GPCanvas == true",
        f"expect active {lv}.level/Bomb == true",
        f'expect position {lv}.level/Bomb == "{drop[0]:.3f} 0.000 {drop[2]:.3f}"',
        "",
        "# The pickup shows the plant site; then the walk there and the planting.",
        f"move GamePlayNM.Player to {lv}.level/Bomb",
        "frames 3",
        f"expect active {lv}.level/Bomb == false",
        f"expect active {lv}.bombPlantable == true",
        "expect active GamePlayNM.bombPickedText == true",
        f"until active {lv}.bombPlantable/View == false within 5",
        "expect active GamePlayNM.GPCanvas == true",
        f"move GamePlayNM.Player to {lv}.bombPlantable",
        "frames 3",
        "expect active BombHandler.bombPanel == true",
        "expect get GamePlayNM.timecheck == false",
        "press BombHandler.bombPanel/PlantBtn",
        "",
        "# Five seconds of planting, the blast, and five seconds later the result.",
        "seconds 5.1",
        f"expect active {lv}.blastscene == true",
        "expect active GamePlayNM.Player == false",
        "expect profile Medals == 1",
        "seconds 5.1",
        'expect log "Level Completed"',
    ]
    if i < 9:
        out += ["expect active GamePlayNM.LevelCompleteDG == true",
                f"expect profile UnlockedLevelNM == {i + 1}"]
    else:  # the last level: the game is complete
        out += ["expect active GamePlayNM.GameCompleteDG == true",
                "expect active GamePlayNM.LevelCompleteDG == false",
                "expect profile UnlockedLevelNM == 9"]
    out += [
        f'expect text GamePlayNM.levelReward == "{level["reward"]}"',
        f'expect text GamePlayNM.TotalText == "{level["reward"]}"',
        f"expect profile Cash == {kills + level['reward']}",
    ]
    with open(os.path.join(here, f"level_{i + 1:02d}.scn"), "w") as f:
        f.write("\n".join(out) + "\n")
