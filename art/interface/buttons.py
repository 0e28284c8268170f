"""The buttons that many dialogs share."""

from functools import partial

from kit import *

pill_button("BuildingBlocks/OkayButton", 146, 45, "Okay", GREEN)
pill_button("BuildingBlocks/YesButton", 146, 45, "Yes", GREEN)
pill_button("BuildingBlocks/NoButton", 146, 45, "No", RED)
pill_button("BuildingBlocks/CancelButton", 146, 45, "Cancel", RED)
round_button("BuildingBlocks/CloseButton", 50, cross, RED)
round_button("BuildingBlocks/BackButton", 44, partial(arrow, rotate=180, edge=BLUE.edge), BLUE)

pill_button("Interface/Shared/ChooseButton.png", 130, 46, "Choose", GREEN)
pill_button("Interface/Shared/PopupAcceptButton.png", 100, 40, "Accept", GREEN)
pill_button("Interface/Shared/ConnectionPlayButton.png", 160, 46, "Play", GREEN)
pill_button("Interface/Shared/ConnectionTryAgainButton.png", 160, 46, "Try Again", GREEN)
pill_button("Interface/Shared/ConnectionUpdateButton.png", 160, 46, "Update", BLUE)
pill_button("Interface/NotEnoughView/BuyMoreButton.png", 180, 46, "Get More", GREEN)
pill_button("Interface/RateUs/RateUsPopupButton.png", 190, 54, "Rate Now", GREEN, icon=heart)
pill_button("Interface/LevelupScreen/LevelupScreenNextButton.png", 146, 45, "Next", GREEN)

for service, icon, tone in (("fb", "🤝", BLUE), ("gpgs", "🎮", TEAL)):
    for action, text in (("connect", "Sign In"), ("logout", "Sign Out")):
        stem = f"BuildingBlocks/{service}_{action}"
        pill_button(f"{stem}_normal", 160, 38, text, tone, icon, size=19, pressed=f"{stem}_pressed")
