// Text and number conversions and the base error classes of the layer.
#pragma once
