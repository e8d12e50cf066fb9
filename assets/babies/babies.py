"""The four babies: one drawing, four skins.

The parts are drawn in baby 1's colours; each baby swaps them for its own skin, hair and eyes, and
picks its hair shapes from hair.svg.
"""

from __future__ import annotations

from dataclasses import dataclass

# Baby 1's colours, as the SVG parts use them. Each is a role that the other babies fill in.
BASE = {
    "skin_light": "#ffe0c7",
    "skin_shade": "#f7bd9c",
    "skin_line": "#c9825f",
    "hair": "#c9793b",
    "hair_shade": "#a95f2a",
    "hair_line": "#8f4f24",
    "iris": "#58b4e8",
    "iris_deep": "#1f5f8f",
}


@dataclass(frozen=True)
class Baby:
    number: int
    skeleton: str   # file name without extension
    hair: str       # suffix of the hair elements in hair.svg
    colours: dict

    def recolour(self) -> dict[str, str]:
        """Baby 1's colours to this baby's."""
        return {BASE[role]: self.colours[role] for role in BASE if self.colours[role] != BASE[role]}


BABIES = [
    Baby(1, "Baby", "1", dict(BASE)),  # fair, a ginger curl, blue eyes
    Baby(2, "Baby_2", "2", {           # brown, two dark buns with clips, warm brown eyes
        "skin_light": "#b9794f", "skin_shade": "#9a5d39", "skin_line": "#6b3b22",
        "hair": "#3d2a2a", "hair_shade": "#2c1d1e", "hair_line": "#1c1113",
        "iris": "#b9783f", "iris_deep": "#5a3318"}),
    Baby(3, "Baby_3", "3", {           # light tan, a black swoop with a tuft, dark brown eyes
        "skin_light": "#f6cfa4", "skin_shade": "#e6ad7c", "skin_line": "#b57845",
        "hair": "#44343c", "hair_shade": "#33262d", "hair_line": "#231820",
        "iris": "#8a5a3c", "iris_deep": "#3e2619"}),
    Baby(4, "Baby_4", "4", {           # deep brown, black curls, amber eyes
        "skin_light": "#8a5a3e", "skin_shade": "#6c422b", "skin_line": "#3f2416",
        "hair": "#2b1f22", "hair_shade": "#1e1416", "hair_line": "#0f090a",
        "iris": "#d49a3a", "iris_deep": "#6b4514"}),
]
