#pragma once

// Makes the notification area drop icons of programs that ended without removing them.
void RefreshTrayArea();
