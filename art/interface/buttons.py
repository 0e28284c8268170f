"""The buttons that many dialogs share."""

from kit import *

pill_button("BuildingBlocks/OkayButton", 150, 50, "Okay", GREEN)
pill_button("BuildingBlocks/YesButton", 150, 50, "Yes", GREEN)
pill_button("BuildingBlocks/NoButton", 150, 50, "No", RED)
pill_button("BuildingBlocks/CancelButton", 150, 50, "Cancel", RED)
round_button("BuildingBlocks/CloseButton", 50, cross, RED)
