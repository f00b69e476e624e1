package com.brixel.sdk;

// Stands in for the ad SDK in the bridge test: the same static methods,
// recording each call and answering from static fields.
public class brixelsdk {
    public static String bannerHeight;
    public static String bannerWidth;
    public static boolean bannerFails;
    public static int bannerHeightCalls;
    public static int hideBannerCalls;
    public static int moreGamesCalls;
    public static int coppaCalls;

    public static void reset() {
        bannerHeight = "90";
        bannerWidth = "728";
        bannerFails = false;
        bannerHeightCalls = 0;
        hideBannerCalls = 0;
        moreGamesCalls = 0;
        coppaCalls = 0;
    }

    public static String Get_Banner_Height() {
        bannerHeightCalls++;
        if (bannerFails) throw new IllegalStateException("no banner loaded");
        return bannerHeight;
    }

    public static String Get_Banner_Width() { return bannerWidth; }

    public static void hide_Banner() { hideBannerCalls++; }

    public static void Show_More_Games() { moreGamesCalls++; }

    public static void Coppa_Active() { coppaCalls++; }
}
