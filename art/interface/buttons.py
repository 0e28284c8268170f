"""The buttons that many dialogs share."""

from functools import partial

from kit import *

pill_button("BuildingBlocks/OkayButton", 150, 50, "Okay", GREEN)
pill_button("BuildingBlocks/YesButton", 150, 50, "Yes", GREEN)
pill_button("BuildingBlocks/NoButton", 150, 50, "No", RED)
pill_button("BuildingBlocks/CancelButton", 150, 50, "Cancel", RED)
round_button("BuildingBlocks/CloseButton", 50, cross, RED)
round_button("BuildingBlocks/BackButton", 44, partial(arrow, rotate=180, edge=BLUE.edge), BLUE)

pill_button("Interface/Shared/ChooseButton.png", 130, 46, "Choose", GREEN)
pill_button("Interface/Shared/PopupAcceptButton.png", 100, 40, "Accept", GREEN)
pill_button("Interface/Shared/ConnectionPlayButton.png", 160, 50, "Play", GREEN)
pill_button("Interface/Shared/ConnectionTryAgainButton.png", 160, 50, "Try Again", GREEN)
pill_button("Interface/Shared/ConnectionUpdateButton.png", 160, 50, "Update", BLUE)
pill_button("Interface/NotEnoughView/BuyMoreButton.png", 180, 50, "Get More", GREEN)
pill_button("Interface/RateUs/RateUsPopupButton.png", 190, 54, "Rate Now", GREEN, icon=heart)
pill_button("Interface/LevelupScreen/LevelupScreenNextButton.png", 150, 48, "Next", GREEN)

for service, icon, tone in (("fb", "🤝", BLUE), ("gpgs", "🎮", TEAL)):
    for action, text in (("connect", "Sign In"), ("logout", "Sign Out")):
        stem = f"BuildingBlocks/{service}_{action}"
        pill_button(f"{stem}_normal", 160, 46, text, tone, icon, size=20, pressed=f"{stem}_pressed")
