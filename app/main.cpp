#include "engine/Log.h"

int main() {
    engine::Log::Info("inkstorm");
    return 0;
}
