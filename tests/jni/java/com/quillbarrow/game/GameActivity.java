package com.quillbarrow.game;

// Stands in for the game's activity in the bridge test: the same static
// methods and natives, recording each call in static fields.
public class GameActivity {
    public static int showRewardedVideoCalls;
    public static int eventCalls;
    public static String lastEvent;
    public static int rateCalls;
    public static int checkNetworkCalls;
    public static boolean networkAvailable;
    public static int toastCalls;

    public static void reset() {
        showRewardedVideoCalls = 0;
        eventCalls = 0;
        lastEvent = null;
        rateCalls = 0;
        checkNetworkCalls = 0;
        networkAvailable = false;
        toastCalls = 0;
    }

    public static void showRewardedVideo() { showRewardedVideoCalls++; }

    public static void fribase_event(String name) {
        eventCalls++;
        lastEvent = name;
    }

    public static void Rate_App_Method() { rateCalls++; }

    public static boolean CheckNetwork() {
        checkNetworkCalls++;
        return networkAvailable;
    }

    public static void ShowToast() { toastCalls++; }

    public native void RewardCompleted();

    public native void RewardClosed();

    // The activity reporting a video's end from a thread of its own, as the
    // ad SDK's callbacks do.
    public static void deliverRewardOnOwnThread(final boolean watchedToEnd) throws InterruptedException {
        Thread thread = new Thread(() -> {
            GameActivity activity = new GameActivity();
            if (watchedToEnd) activity.RewardCompleted();
            activity.RewardClosed();
        }, "activity");
        thread.start();
        thread.join();
    }
}
