package com.common.android.analyticscenter;

import com.pavolia.Journal;

/** Stands in for the SDK's analytics manager. */
public class AnalyticsManager {
    public static AnalyticsManager instance = new AnalyticsManager();

    public void startSession(int type) { Journal.note("analytics.startSession", type); }
    public void startAllSessions() { Journal.note("analytics.startAllSessions"); }
    public void endSession() { Journal.note("analytics.endSession"); }
    public void sendEvent(String action, String label) { Journal.note("analytics.sendEvent", action, label); }
    public void sendEvent(String category, String action, String label, long value) {
        Journal.note("analytics.sendEvent", category, action, label, value);
    }
    public void sendScreenEvent(String screenName) { Journal.note("analytics.sendScreenEvent", screenName); }
    public void setGameObjName(String name) { Journal.note("analytics.setGameObjName", name); }
}
