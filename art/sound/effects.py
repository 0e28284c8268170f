"""The sound effects: short, soft, and in the music's key of F."""

from sound._synth import bell, glide, hiss, layered, marimba, save


def effect(name, peak, *parts):
    save(f"Sounds/{name}.ogg", [layered(*parts)], peak)


def knock(pitch, seed):
    return layered((0, 1, glide(pitch * 1.6, pitch, 0.09, 0.02)), (0, 0.7, hiss(0.05, 900, 4500, seed, decay=0.008)))


def click(seed):
    return hiss(0.04, 1500, 6000, seed, attack=0.0005, decay=0.005)


effect("Button", 0.35, (0, 1, glide(520, 900, 0.09, 0.025)), (0, 0.15, click(1)))
effect("MenuPopup", 0.35, (0, 1, glide(330, 700, 0.11, 0.05)), (0.07, 0.8, glide(520, 1050, 0.14, 0.04)))
effect("ObjectPlacing", 0.55, (0, 1, glide(230, 90, 0.2, 0.05)), (0, 0.4, knock(260, 2)), (0.09, 0.25, knock(320, 3)))
effect("Chop1", 0.45, *((0.13 * cut, 1 - 0.1 * cut, knock(300 + 18 * cut, cut)) for cut in range(4)))
effect("Chop2", 0.45, *((start, 0.9, knock(390 - 14 * cut, 9 + cut)) for cut, start in enumerate((0, 0.09, 0.18, 0.34, 0.43))))
effect("StoveOn", 0.4, (0, 0.7, click(4)), (0.08, 0.7, click(5)), (0.16, 0.7, click(6)),
       (0.2, 1, hiss(0.7, 90, 700, attack=0.06, decay=0.2)), (0.26, 0.25, hiss(0.8, 3000, 8000, attack=0.1, decay=0.3)))
effect("StoveOff", 0.35, (0, 0.4, hiss(0.4, 2000, 7000, attack=0.01, decay=0.12)), (0.02, 1, knock(520, 7)),
       (0.12, 0.5, marimba("C5", 0.4)), (0.22, 0.5, marimba("F4", 0.5)))
effect("DishReady", 0.4, (0, 0.7, bell("C6", 0.7)), (0.11, 1, bell("F6", 1.1)))
effect("DishThrow", 0.45, (0, 0.5, hiss(0.24, 500, 2500, attack=0.14, release=0.08)), (0.02, 0.2, glide(800, 260, 0.24, 0.3)),
       (0.25, 1, glide(170, 70, 0.2, 0.06)), (0.25, 0.5, hiss(0.2, 300, 1800, decay=0.04)))
effect("Clean", 0.3, *((0.17 * wipe, 1, hiss(0.16, 1200 + 500 * wipe, 4500, wipe, attack=0.06, release=0.08)) for wipe in range(3)),
       (0.5, 0.5, bell("A6", 0.5)))
effect("Tips", 0.35, *((0.055 * coin, 1, bell(note, 0.25 + 0.12 * coin)) for coin, note in enumerate(("A6", "F6", "C7", "F7"))))
effect("Camera", 0.45, (0, 1, click(8)), (0, 0.4, knock(700, 1)), (0.03, 0.2, hiss(0.08, 2000, 5000, attack=0.02)),
       (0.11, 0.9, click(9)), (0.11, 0.5, knock(480, 2)))
effect("LevelUp", 0.5, *((0.1 * step, 1, marimba(note)) for step, note in enumerate(("F4", "A4", "C5", "F5", "A5"))),
       *((0.56 + 0.02 * step, 0.6, bell(note, 1.5)) for step, note in enumerate(("F5", "A5", "C6", "F6"))),
       (0.56, 0.8, marimba("F3")))
