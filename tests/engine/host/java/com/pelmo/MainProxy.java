package com.pelmo;

import java.util.ArrayList;
import java.util.List;

/**
 * Test stand-in for the Android host class: records every bridge call and answers the way the
 * real host does, by messages to the game's "SDKProxy" object through the native entry that
 * the bridge binds. Rewarded requests are answered from a thread of their own, as an
 * advertisement network's callback would be.
 */
public class MainProxy {
    public static MainProxy instance = new MainProxy();

    /** Bound by the native side (RegisterNatives). */
    public static native void sendMessage(String object, String method, String arg);

    /** The answer to rewarded requests: a message name, or "" to leave them unanswered. */
    public static volatile String rewardAnswer = "_rewardVideoComplete";

    private static final List<String> calls = new ArrayList<>();

    private static synchronized void record(String call) {
        calls.add(call);
    }

    /** The calls since the last take, one per line, as "method(arg, arg)". */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    public void showBannerAd() { record("showBannerAd()"); }
    public void ReshowBanner() { record("ReshowBanner()"); }
    public void HideBanner() { record("HideBanner()"); }
    public void showNative() { record("showNative()"); }
    public void HideNative() { record("HideNative()"); }
    public void ShowInterstitial() { record("ShowInterstitial()"); }
    public void ShowFullScreenVideo() { record("ShowFullScreenVideo()"); }

    public void ShowRewardedVideo(String tag) {
        record("ShowRewardedVideo(" + tag + ")");
        final String answer = rewardAnswer;
        if (answer.isEmpty()) return;
        Thread t = new Thread(() -> sendMessage("SDKProxy", answer, null));
        t.start();
    }

    public void SendEvent(String event, String p1, String p2) {
        record("SendEvent(" + event + ", " + p1 + ", " + p2 + ")");
    }

    public void SendEventInfo() {
        record("SendEventInfo()");
        sendMessage("SDKProxy", "GetAppName", "Meadowhive");
        sendMessage("SDKProxy", "GetChannel", "test");
        sendMessage("SDKProxy", "GetVersion", "9.9");
        sendMessage("SDKProxy", "GetUserId", "用户-😀");
    }

    /** A host method that fails. */
    public void Broken() {
        throw new IllegalStateException("host is broken");
    }
}
