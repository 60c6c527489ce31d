// The cross-promotion in-game video window.
#include "ads/crosspromo/InGameVideoViewController.h"
